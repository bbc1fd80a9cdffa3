// The worked solutions of the two conversions.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "circuit/TextbookCircuits.h"
#include "problems/Checks.h"
#include "problems/ConversionProblem.h"
#include "problems/WorkedText.h"

namespace orvex {
namespace {

using Labels = std::array<const char*, 3>;

std::string Ohms(double value) {
  return WorkedQuantity(value, "Ω");
}
// A resistance put into a formula.
std::string OhmsTerm(double value) {
  return WorkedTerm(value, "Ω");
}

void AddGivens(WorkedSolution& w, const ConversionProblem& v, const Labels& labels,
               CurrentConvention convention) {
  w.lines.push_back(Heading("Givens"));
  for (std::size_t i = 0; i < 3; ++i) {
    w.lines.push_back(Line(Given(labels[i], v.inputs[i], "Ω", v.texts[i])));
  }
  w.lines.push_back(
      Line(std::string("No currents here; arrows elsewhere show ") +
           (ArrowsReversed(convention) ? "conventional current." : "electron flow.")));
}

// "R1 = R12∙R13÷Req", the numbers put in, and the value or why it has none; no numbers
// when Req, which it needs, has none.
void AddResult(WorkedSolution& w, const std::string& label, const std::string& formula,
               const std::string& numbers, float value, const Failure& failure,
               bool reqKnown = true) {
  AddFormula(w.lines, label + " = " + formula, numbers, Ohms(value), failure, reqKnown);
}

// How far f may move when each value it takes moves by the rounding of single precision:
// the bound within which a check on single-precision results closes.
template <class F>
std::array<double, 3> RoundingBounds(const std::array<float, 3>& values, F f) {
  const std::array<double, 3> base = f(values);
  std::array<double, 3> bound{};
  for (std::size_t i = 0; i < 3; ++i) {
    std::array<float, 3> moved = values;
    const double step = 1e-3;  // relative; large enough to be seen in single precision
    moved[i] = static_cast<float>(values[i] * (1 + step));
    const std::array<double, 3> shifted = f(moved);
    for (std::size_t j = 0; j < 3; ++j) {
      bound[j] += std::fabs(shifted[j] - base[j]) / step * kSingleRelative;
    }
  }
  return bound;
}

bool AnyFailed(const ConversionProblem& v) {
  for (const Failure& f : v.failures) {
    if (f.Failed()) return true;
  }
  return false;
}

// Each back-converted value against the input it should return.
template <class Back>
void AddBackChecks(WorkedSolution& w, const Labels& labels, Back back, const ConversionProblem& v) {
  const std::array<double, 3> values = back(v.results);
  const std::array<double, 3> bounds = RoundingBounds(v.results, back);
  for (std::size_t i = 0; i < 3; ++i) {
    w.lines.push_back(
        Check(std::string(labels[i]) + " back: " + Ohms(values[i]) + ", given " + Ohms(v.inputs[i]),
              values[i] - v.inputs[i], "Ω",
              bounds[i] + kSingleRelative * std::fabs(v.inputs[i]) + kCheckFloor));
  }
}

// Wye from delta and delta from wye, in double precision, for the back-conversions.
std::array<double, 3> WyeOf(const std::array<float, 3>& d) {
  const double sum = double(d[0]) + d[1] + d[2];
  return {double(d[0]) * d[1] / sum, double(d[0]) * d[2] / sum, double(d[1]) * d[2] / sum};
}
std::array<double, 3> DeltaOf(const std::array<float, 3>& y) {
  const double s = double(y[0]) * y[1] + double(y[1]) * y[2] + double(y[2]) * y[0];
  return {s / y[2], s / y[1], s / y[0]};
}

// The engine's resistances between each pair of terminals of the given and the computed
// network; they agree when the conversion is right.
void AddTerminalChecks(WorkedSolution& w, const ConversionProblem& v,
                       circuit::Netlist (*givenOf)(const ConversionProblem&),
                       circuit::Netlist (*computedOf)(const ConversionProblem&),
                       const char* givenName, const char* computedName) {
  w.lines.push_back(Heading(std::string(kChecksHeading) + ": resistance between terminals"));
  circuit::textbook::TerminalResistances a{}, b{};
  std::array<double, 3> bounds{};
  auto measure = [&](const std::array<float, 3>& results) {
    ConversionProblem moved = v;
    moved.results = results;
    const auto m =
        circuit::textbook::MeasureTerminals(computedOf(moved), {.allowNegativeResistance = true});
    return std::array<double, 3>{m.r12, m.r13, m.r23};
  };
  try {
    a = circuit::textbook::MeasureTerminals(givenOf(v), {.allowNegativeResistance = true});
    b = circuit::textbook::MeasureTerminals(computedOf(v), {.allowNegativeResistance = true});
    bounds = RoundingBounds(v.results, measure);
  } catch (const std::exception& refusal) {
    w.lines.push_back(NotCheckedLine(refusal));
    return;
  }
  const std::array<const char*, 3> terminals = {"1-2", "1-3", "2-3"};
  const std::array<double, 3> given = {a.r12, a.r13, a.r23};
  const std::array<double, 3> computed = {b.r12, b.r13, b.r23};
  for (std::size_t i = 0; i < 3; ++i) {
    // The results' single-precision rounding moves the computed network's value by
    // bounds[i]; each measurement carries the engine's own rounding.
    const double bound = bounds[i] + (kSingleRelative + a.rounding) * std::fabs(given[i]) +
                         b.rounding * std::fabs(computed[i]) + kCheckFloor;
    w.lines.push_back(Check(std::string("Resistance ") + terminals[i] + ": " + givenName + " " +
                                Ohms(given[i]) + ", " + computedName + " " + Ohms(computed[i]),
                            computed[i] - given[i], "Ω", bound));
  }
}

// The results from a delta, the way back and the engine's checks.
void AddDeltaToWye(WorkedSolution& w, const ConversionProblem& v) {
  const auto& d = v.inputs;
  const double req = double(d[0]) + d[1] + d[2];
  w.lines.push_back(Heading("Results"));
  AddFormula(w.lines, "Req = R12 + R13 + R23",
             OhmsTerm(d[0]) + " + " + OhmsTerm(d[1]) + " + " + OhmsTerm(d[2]), Ohms(req), {});
  const std::array<std::array<std::size_t, 2>, 3> meeting = {{{0, 1}, {0, 2}, {1, 2}}};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto [x, y] = meeting[i];
    AddResult(w, kWyeLabels[i], std::string(kDeltaLabels[x]) + "∙" + kDeltaLabels[y] + "÷Req",
              OhmsTerm(d[x]) + "∙" + OhmsTerm(d[y]) + "÷" + OhmsTerm(req), v.results[i],
              v.failures[i]);
  }
  if (AnyFailed(v)) return;
  const auto& r = v.results;
  const double back = double(r[0]) * r[1] + double(r[1]) * r[2] + double(r[2]) * r[0];
  w.lines.push_back(Heading("Back to delta: R12 = S÷R3, R13 = S÷R2, R23 = S÷R1"));
  if (r[0] == 0 || r[1] == 0 || r[2] == 0 || back == 0) {
    w.lines.push_back(Line("None: with a zero arm or S = 0 the delta is not the only one."));
    return;
  }
  w.lines.push_back(Line("S = R1∙R2 + R2∙R3 + R3∙R1 = " + WorkedQuantity(back, "Ω²")));
  AddBackChecks(w, kDeltaLabels, DeltaOf, v);
  AddTerminalChecks(w, v, DeltaToWyeNetlist, DeltaToWyeResultNetlist, "delta", "wye");
}

// The results from a wye, the way back and the engine's checks.
void AddWyeToDelta(WorkedSolution& w, const ConversionProblem& v) {
  const auto& y = v.inputs;
  w.lines.push_back(Heading("Results"));
  AddFormula(w.lines, "Req = R1∙R2 + R2∙R3 + R3∙R1",
             OhmsTerm(y[0]) + "∙" + OhmsTerm(y[1]) + " + " + OhmsTerm(y[1]) + "∙" + OhmsTerm(y[2]) +
                 " + " + OhmsTerm(y[2]) + "∙" + OhmsTerm(y[0]),
             WorkedQuantity(v.req, "Ω²"), v.reqFailure);
  for (std::size_t i = 0; i < 3; ++i) {
    AddResult(w, kDeltaLabels[i], std::string("Req÷") + kWyeLabels[2 - i],
              WorkedTerm(v.req, "Ω²") + "÷" + OhmsTerm(y[2 - i]), v.results[i], v.failures[i],
              !v.reqFailure.Failed());
  }
  const bool opened = AnyFailed(v);
  if (!opened) {
    const auto& r = v.results;
    const double sum = double(r[0]) + r[1] + r[2];
    w.lines.push_back(Heading("Back to wye: R1 = R12∙R13÷S, R2 = R12∙R23÷S, R3 = R13∙R23÷S"));
    w.lines.push_back(Line("S = R12 + R13 + R23 = " + Ohms(sum)));
    if (sum == 0) {
      w.lines.push_back(Line("None: S = 0 leaves no wye to return to."));
    } else {
      AddBackChecks(w, kWyeLabels, WyeOf, v);
    }
  }
  for (const Failure& f : v.failures) {
    if (f.marker == kNoValueMarker) return;  // no delta to measure
  }
  AddTerminalChecks(w, v, WyeToDeltaNetlist, WyeToDeltaResultNetlist, "wye", "delta");
}

// The givens under their labels, then the conversion's own lines, fitted to the page.
WorkedSolution Worked(const char* title, const Labels& labels,
                      void (*addConversion)(WorkedSolution&, const ConversionProblem&),
                      const ConversionProblem& v, CurrentConvention convention) {
  WorkedSolution w{.title = title, .lines = {}};
  AddGivens(w, v, labels, convention);
  addConversion(w, v);
  FitToPage(w);
  return w;
}

}  // namespace

WorkedSolution WorkDeltaToWye(const ConversionProblem& v, CurrentConvention convention) {
  return Worked("Delta to Wye", kDeltaLabels, AddDeltaToWye, v, convention);
}

WorkedSolution WorkWyeToDelta(const ConversionProblem& v, CurrentConvention convention) {
  return Worked("Wye to Delta", kWyeLabels, AddWyeToDelta, v, convention);
}

}  // namespace orvex
