// The bridge's worked solution: each formula of the screen's chain with its numbers, the
// quantities the screen does not show, the balance condition, power and the engine's checks.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "problems/BridgeProblem.h"
#include "problems/Checks.h"
#include "problems/WorkedText.h"

namespace orvex {
namespace {

using enum BridgeProblem::Resistor;
using enum BridgeProblem::Result;

// Values put into a formula, with their units.
std::string Ohms(const BridgeProblem& v, BridgeProblem::Resistor i) {
  return WorkedTerm(v.r[i], "Ω");
}
std::string Ohms(double value) {
  return WorkedTerm(value, "Ω");
}
std::string Volts(double value) {
  return WorkedTerm(value, "V");
}

// A formula of the chain: symbolic, with the numbers, then the result (or the failure in
// words). The numbers are left out when a result in `needs` has no value.
void AddStep(WorkedSolution& w, const BridgeProblem& v, BridgeProblem::Result result,
             const std::string& symbolic, const std::string& numbers, const std::string& value,
             std::initializer_list<BridgeProblem::Result> needs = {}) {
  // A failed input would make the numbers meaningless, so AddFormula is told to leave them out; an
  // empty `needs` counts as all known.
  const bool inputsKnown =
      std::none_of(needs.begin(), needs.end(),
                   [&](BridgeProblem::Result need) { return v.failure[need].Failed(); });
  AddFormula(w.lines, symbolic, numbers, value, v.failure[result], inputsKnown);
}

void AddGivens(WorkedSolution& w, const BridgeProblem& v, CurrentConvention convention) {
  w.lines.push_back(Heading("Givens"));
  w.lines.push_back(Line(Given("Vs", v.vs, "V", v.vsText) + ", + at the top"));
  for (std::size_t i = R1; i <= R5; ++i) {
    w.lines.push_back(Line(Given("R" + std::to_string(i + 1), v.r[i], "Ω", v.texts[i])));
  }
  w.lines.push_back(ConventionLine(convention));
}

void AddNodeVoltages(WorkedSolution& w, const BridgeProblem& v) {
  w.lines.push_back(Heading("Node voltages with R5 taken out, from the bottom rail"));
  // Va is taken across R4, the lower leg of the R3-R4 divider, so it is measured from the bottom
  // rail.
  AddStep(w, v, kVa, "Va = (R4÷(R3+R4))∙Vs",
          "(" + Ohms(v, R4) + "÷(" + Ohms(v, R3) + "+" + Ohms(v, R4) + "))∙" + Volts(v.vs),
          WorkedQuantity(v.va, "V"));
  AddStep(w, v, kVb, "Vb = (R2÷(R1+R2))∙Vs",
          "(" + Ohms(v, R2) + "÷(" + Ohms(v, R1) + "+" + Ohms(v, R2) + "))∙" + Volts(v.vs),
          WorkedQuantity(v.vb, "V"));
  AddStep(w, v, kVab, "Vab = Va - Vb, the open-circuit voltage R5 sees",
          Volts(v.va) + " - " + Volts(v.vb), WorkedQuantity(v.vab, "V"), {kVa, kVb});
}

void AddResistances(WorkedSolution& w, const BridgeProblem& v) {
  w.lines.push_back(Heading("Thevenin resistance seen from R5 (Vs shorted)"));
  AddStep(w, v, kR34, "R34 = R3∙R4÷(R3+R4)",
          Ohms(v, R3) + "∙" + Ohms(v, R4) + "÷(" + Ohms(v, R3) + "+" + Ohms(v, R4) + ")",
          WorkedQuantity(v.r34, "Ω"));
  AddStep(w, v, kR12, "R12 = R1∙R2÷(R1+R2)",
          Ohms(v, R1) + "∙" + Ohms(v, R2) + "÷(" + Ohms(v, R1) + "+" + Ohms(v, R2) + ")",
          WorkedQuantity(v.r12, "Ω"));
  // Rth alone is shown only when Rth + R5 has a value; it is summed here in double from the stored
  // parts rather than taken from rt, which already includes R5.
  if (!v.failure[kRt].Failed()) {
    w.lines.push_back(Line("Rth = R34 + R12 = " + WorkedQuantity(double(v.r34) + v.r12, "Ω")));
  }
  AddStep(w, v, kRt, "Rth + R5 = R34 + R12 + R5",
          Ohms(v.r34) + " + " + Ohms(v.r12) + " + " + Ohms(v, R5), WorkedQuantity(v.rt, "Ω"),
          {kR34, kR12});
}

// Which way the current in R5 runs, in the convention chosen.
std::string Direction(const BridgeProblem& v, CurrentConvention convention) {
  // Exactly zero, as a balanced bridge gives, names no direction; AddLoad only calls this when IR5
  // has a value.
  if (v.ir5 == 0) return "No current flows in R5.";
  // IR5 > 0 is conventional current from a to b; electrons go the other way.
  const bool fromA = (v.ir5 > 0) == ArrowsReversed(convention);
  const char* what = ArrowsReversed(convention) ? "Current" : "Electrons";
  return std::string(what) + " flow through R5 from " + (fromA ? "a to b." : "b to a.");
}

void AddLoad(WorkedSolution& w, const BridgeProblem& v, CurrentConvention convention) {
  w.lines.push_back(Heading("Current through R5 and voltage across it"));
  // The formula and its numbers use magnitudes; the sign of IR5 is told only by the direction line
  // after it.
  AddStep(w, v, kIr5, "IR5 = │Vab│÷(Rth+R5)", Volts(std::fabs(v.vab)) + "÷" + Ohms(v.rt),
          WorkedQuantity(std::fabs(v.ir5), "A"), {kVab, kRt});
  if (!v.failure[kIr5].Failed()) w.lines.push_back(Line(Direction(v, convention)));
  AddStep(w, v, kVr5, "Vab across R5 = IR5∙R5 (shown as \"Vab =\")",
          WorkedTerm(std::fabs(v.ir5), "A") + "∙" + Ohms(v, R5),
          WorkedQuantity(std::fabs(v.vr5), "V"), {kIr5});
}

void AddBalance(WorkedSolution& w, const BridgeProblem& v) {
  w.lines.push_back(Heading("Balance"));
  // Products of two floats are exact in double, so the equality test below judges balance without
  // rounding.
  const double r14 = double(v.r[R1]) * v.r[R4];
  const double r23 = double(v.r[R2]) * v.r[R3];
  w.lines.push_back(Line("Balanced when R1∙R4 = R2∙R3: no current in R5 whatever R5 is."));
  w.lines.push_back(
      Line("R1∙R4 = " + WorkedQuantity(r14, "Ω²") + "    R2∙R3 = " + WorkedQuantity(r23, "Ω²")));
  const double largest = std::fmax(std::fabs(r14), std::fabs(r23));
  if (r14 == r23) {
    w.lines.push_back(Line("The bridge is balanced."));
  } else {
    // Example: R1∙R4 = 20000 Ω² and R2∙R3 = 19000 Ω² give 100∙1000÷20000 = 5 %; a largest of 0
    // gives 0 instead of dividing by zero.
    const double percent = largest == 0 ? 0 : 100 * std::fabs(r14 - r23) / largest;
    w.lines.push_back(Line("Off balance by " + WorkedQuantity(r14 - r23, "Ω²") + ", " +
                           WorkedQuantity(percent, "%") + " of the larger product."));
  }
}

}  // namespace

// Reads only the values and failures the last SolveBridge stored and adds the sections in page
// order; it changes nothing in `v`.
WorkedSolution WorkBridge(const BridgeProblem& v, CurrentConvention convention) {
  WorkedSolution w{"Bridge circuit", {}};
  AddGivens(w, v, convention);
  AddNodeVoltages(w, v);
  AddResistances(w, v);
  AddLoad(w, v, convention);
  AddBalance(w, v);
  // Three loops, each step entering an element at the named node: Vs-R3-R4, Vs-R1-R2 and R3-R5-R1.
  // The element and node names must be those BridgeNetlist gives, since VoltageLawCheck finds
  // elements by name and compares node names to set each drop's sign.
  AddEngineChecks(w, BridgeNetlist(v),
                  {{{"Vs", "0"}, {"R3", "top"}, {"R4", "a"}},
                   {{"Vs", "0"}, {"R1", "top"}, {"R2", "b"}},
                   {{"R3", "top"}, {"R5", "a"}, {"R1", "b"}}});
  // Comes last so that it sees every line the sections above added.
  FitToPage(w);
  return w;
}

}  // namespace orvex
