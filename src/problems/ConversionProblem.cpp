#include "problems/ConversionProblem.h"

#include <cstddef>
#include <optional>

#include "circuit/TextbookCircuits.h"
#include "core/RuntimeError.h"

namespace orvex {
namespace {

// The delta resistances R12, R13, R23 give R1, R2, R3: the product of the two deltas that
// meet at the node, over the sum of all three. The unused delta is the one opposite.
constexpr std::array<std::array<std::size_t, 2>, 3> kMeetingDeltas = {{{0, 1}, {0, 2}, {1, 2}}};

Real WyeFromDelta(const ConversionProblem& v, std::size_t i) {
  const auto& r = v.inputs;
  return Real(r[kMeetingDeltas[i][0]]) * r[kMeetingDeltas[i][1]] / (Real(r[0]) + r[1] + r[2]);
}

// R12 = Req / R3, R13 = Req / R2, R23 = Req / R1: the delta across from arm 2 - i. With
// Req = 0 the conductances of the arms add up to zero (the centre node has no defined
// voltage), and every delta resistance is G_i G_j / (G1 + G2 + G3): a division by zero.
Real DeltaFromWye(const ConversionProblem& v, std::size_t i) {
  if (v.req == 0) throw RuntimeError(ErrorCode::kDivisionByZero);
  return Real(v.req) / v.inputs[2 - i];
}

std::string TooLarge(const char* quantity) {
  return std::string(quantity) + " is beyond the largest number the program holds";
}

Failure WyeFailure(const ConversionProblem& v, std::size_t i) {
  const auto& r = v.inputs;
  if (double(r[0]) + r[1] + r[2] == 0) {
    return {kNoValueMarker, "Req = R12 + R13 + R23 = 0: the delta has no wye equivalent"};
  }
  return {kNoValueMarker, TooLarge(kWyeLabels[i])};
}

Failure DeltaFailure(const ConversionProblem& v, std::size_t i) {
  const std::string delta = kDeltaLabels[i];
  const std::string arm = kWyeLabels[2 - i];
  if (v.reqFailure.Failed()) return {kNoValueMarker, delta + " needs Req"};
  if (v.req == 0) {
    return {kNoValueMarker, "Req = 0: the wye has no delta equivalent"};
  }
  if (v.inputs[2 - i] == 0) {
    return {kOpenMarker, "a zero arm " + arm + " makes " + delta + " an open circuit"};
  }
  return {kNoValueMarker, TooLarge(kDeltaLabels[i])};
}

void SolveEach(ConversionProblem& v, const FormulaStep& formula,
               Real (*result)(const ConversionProblem&, std::size_t),
               Failure (*failure)(const ConversionProblem&, std::size_t)) {
  for (std::size_t i = 0; i < v.results.size(); ++i) {
    v.failures[i] = {};
    if (!RunFormula(formula, v.results[i], [&] { return result(v, i); })) {
      v.failures[i] = failure(v, i);
    }
  }
}

ProblemReport Report(const ConversionProblem& v, const std::array<const char*, 3>& inputLabels,
                     const std::array<const char*, 3>& resultLabels) {
  ProblemReport report;
  for (std::size_t i = 0; i < 3; ++i) {
    report.inputs.push_back({inputLabels[i], v.inputs[i], Quantity::kResistance, ""});
  }
  for (std::size_t i = 0; i < 3; ++i) {
    report.results.push_back(
        {resultLabels[i], v.results[i], Quantity::kResistance, v.failures[i].marker});
  }
  return report;
}

// A value, or none for a result that failed (left out of its network).
std::optional<double> Computed(const ConversionProblem& v, std::size_t i) {
  if (v.failures[i].Failed()) return std::nullopt;
  return v.results[i];
}

circuit::Netlist DeltaOf(const std::array<std::optional<double>, 3>& r) {
  circuit::Netlist n("3");
  if (r[0]) n.R("R12", "1", "2", *r[0]);
  if (r[1]) n.R("R13", "1", "3", *r[1]);
  if (r[2]) n.R("R23", "2", "3", *r[2]);
  return n;
}

circuit::Netlist WyeOf(const std::array<std::optional<double>, 3>& r) {
  circuit::Netlist n("3");
  if (r[0]) n.R("R1", "1", "c", *r[0]);
  if (r[1]) n.R("R2", "c", "2", *r[1]);
  if (r[2]) n.R("R3", "c", "3", *r[2]);
  return n;
}

}  // namespace

void SolveWyeFromDelta(ConversionProblem& v, const FormulaStep& formula) {
  SolveEach(v, formula, WyeFromDelta, WyeFailure);
}

// Req = R1 R2 + R2 R3 + R3 R1, stored in single precision before the divisions use it.
void SolveWyeProductSum(ConversionProblem& v, const FormulaStep& formula) {
  const auto& r = v.inputs;
  v.reqFailure = {};
  if (!RunFormula(formula, v.req,
                  [&] { return Real(r[0]) * r[1] + Real(r[1]) * r[2] + Real(r[2]) * r[0]; })) {
    v.reqFailure = {kNoValueMarker, TooLarge("Req")};
  }
}

void SolveDeltaFromWye(ConversionProblem& v, const FormulaStep& formula) {
  if (!v.reqFailure.Failed()) {
    SolveEach(v, formula, DeltaFromWye, DeltaFailure);
    return;
  }
  for (std::size_t i = 0; i < v.results.size(); ++i) v.failures[i] = DeltaFailure(v, i);
}

void SolveDeltaToWyeBare(ConversionProblem& v) {
  SolveWyeFromDelta(v, BareFormula());
}

void SolveWyeToDeltaBare(ConversionProblem& v) {
  SolveWyeProductSum(v, BareFormula());
  SolveDeltaFromWye(v, BareFormula());
}

void ClearConversionTexts(ConversionProblem& v) {
  for (std::string& text : v.texts) text.clear();
}

ProblemReport ReportDeltaToWye(const ConversionProblem& v) {
  return Report(v, kDeltaLabels, kWyeLabels);
}

ProblemReport ReportWyeToDelta(const ConversionProblem& v) {
  return Report(v, kWyeLabels, kDeltaLabels);
}

circuit::Netlist DeltaToWyeNetlist(const ConversionProblem& v) {
  return circuit::textbook::Delta(v.inputs[0], v.inputs[1], v.inputs[2]);
}

circuit::Netlist DeltaToWyeResultNetlist(const ConversionProblem& v) {
  return WyeOf({Computed(v, 0), Computed(v, 1), Computed(v, 2)});
}

circuit::Netlist WyeToDeltaNetlist(const ConversionProblem& v) {
  return circuit::textbook::Wye(v.inputs[0], v.inputs[1], v.inputs[2]);
}

circuit::Netlist WyeToDeltaResultNetlist(const ConversionProblem& v) {
  return DeltaOf({Computed(v, 0), Computed(v, 1), Computed(v, 2)});
}

}  // namespace orvex
