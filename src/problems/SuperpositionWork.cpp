// The worked solution of the superposition problem.

#include <cmath>
#include <string>

#include "circuit/Superposition.h"
#include "problems/Checks.h"
#include "problems/SuperpositionProblem.h"
#include "problems/WorkedText.h"

namespace orvex {
namespace {

// How far a value stored in single precision may lie from the exact one.
double SingleBound(double value) {
  // The floor keeps the tolerance above zero when the value itself is zero, where the relative
  // part vanishes.
  return kSingleRelative * std::fabs(value) + kCheckFloor;
}

// A part of Vab: its formula, the numbers put in, and its value or why it has none.
void AddPart(WorkedSolution& w, const char* name, const char* shorted, const char* upper,
             double upperValue, double source, const char* sourceName,
             const SuperpositionProblem& m, float value, const Failure& failure) {
  w.lines.push_back(
      Heading(std::string(name) + ": " + sourceName + " alone, " + shorted + " shorted"));
  // The same formula text serves both parts: the caller passes R2 and V1 for Vab1, and R1 and V2
  // for Vab2.
  AddFormula(w.lines, std::string(name) + " = " + upper + "÷(R1+R2)∙" + sourceName,
             WorkedTerm(upperValue, "Ω") + "÷(" + WorkedTerm(m.r1, "Ω") + "+" +
                 WorkedTerm(m.r2, "Ω") + ")∙" + WorkedTerm(source, "V"),
             WorkedQuantity(value, "V"), failure);
}

void AddSum(WorkedSolution& w, const SuperpositionProblem& m) {
  w.lines.push_back(Heading("Vab: the sum of the parts"));
  // The last argument is false when either part failed, so the sum's numbers, which would be an
  // earlier pass's values, are left out.
  AddFormula(w.lines, "Vab = Vab1 + Vab2",
             WorkedTerm(m.vab1, "V") + " + " + WorkedTerm(m.vab2, "V"), WorkedQuantity(m.vab, "V"),
             m.vabFailure, !m.vab1Failure.Failed() && !m.vab2Failure.Failed());
  // Only a computed, nonzero Vab has a polarity to state; for example, Vab = -2 V reads "a is 2 V
  // below b" with the marks "- over +".
  if (!m.vabFailure.Failed() && m.vab != 0) {
    w.lines.push_back(Line(std::string("a is ") + WorkedQuantity(std::fabs(m.vab), "V") +
                           (m.vab > 0 ? " above" : " below") + " b: the marks at a-b read " +
                           (m.vab > 0 ? "+ over -" : "- over +")));
  }
}

// The one loop current, in the direction the convention draws it.
void AddLoopCurrent(WorkedSolution& w, double current, CurrentConvention convention) {
  w.lines.push_back(Heading("Loop current"));
  if (current == 0) {
    w.lines.push_back(Line("No current flows: V1 and V2 balance across R1 + R2"));
    return;
  }
  // The engine's current through R1 runs from V1's side to a; electrons run against it.
  const bool towardsV2 = (current > 0) == ArrowsReversed(convention);
  const char* path =
      towardsV2 ? "from V1 through R1, a and R2 to V2" : "from V2 through R2, a and R1 to V1";
  w.lines.push_back(Line("I = (V1-V2)÷(R1+R2) = " + WorkedQuantity(std::fabs(current), "A") + ", " +
                         (ArrowsReversed(convention) ? "current" : "electrons")));
  w.lines.push_back(Line(std::string("  flow ") + path));
}

// Checks by the engine: the parts with the other source shorted, the sum, Kirchhoff's laws
// and the power balance.
void AddChecks(WorkedSolution& w, const SuperpositionProblem& m, CurrentConvention convention) {
  const circuit::Netlist n = SuperpositionNetlist(m);
  circuit::Solution s;
  circuit::Superposition parts;
  try {
    // Negative resistances are allowed so that typed negative values still reach the engine. Any
    // exception from building, solving or splitting the circuit ends the section with
    // AddUnsolvable, which skips the loop current and power lines too.
    const circuit::Circuit circuit(n, {.allowNegativeResistance = true});
    s = circuit.Solve();
    parts = circuit::SuperposeSources(circuit);
  } catch (const std::exception&) {
    AddUnsolvable(w);
    return;
  }
  const double current = circuit::ElementCurrent(n, s, "R1");
  AddLoopCurrent(w, current, convention);
  AddPowerSection(w, n, s);
  w.lines.push_back(Heading(kChecksHeading));
  const circuit::NodeId a = n.FindNode("a");
  // terms[0] and terms[1] are matched by index against Vab1 and Vab2, as the parts due to V1 and
  // V2.
  const double engine1 = parts.terms[0].voltage[a], engine2 = parts.terms[1].voltage[a];
  const double vab = circuit::VoltageBetween(n, s, "a", "b");
  // The comparisons need all three values, and Vab is marked whenever a part is. Each tolerance
  // adds the single-precision error of the engine's values to that of Vab.
  if (!m.vabFailure.Failed()) {
    w.lines.push_back(Check("Vab1 by the engine (V2 shorted): " + WorkedQuantity(engine1, "V"),
                            m.vab1 - engine1, "V", SingleBound(engine1) + SingleBound(vab)));
    w.lines.push_back(Check("Vab2 by the engine (V1 shorted): " + WorkedQuantity(engine2, "V"),
                            m.vab2 - engine2, "V", SingleBound(engine2) + SingleBound(vab)));
    w.lines.push_back(Check("Vab by the engine (both sources): " + WorkedQuantity(vab, "V"),
                            m.vab - vab, "V",
                            SingleBound(engine1) + SingleBound(engine2) + SingleBound(vab)));
  }
  // The circuit's single loop for KVL, given as element and node pairs in order round it.
  AddLawChecks(w, n, s, {{{"V1", "b"}, {"R1", "s1"}, {"R2", "a"}, {"V2", "s2"}}});
}

}  // namespace

WorkedSolution WorkSuperposition(const SuperpositionProblem& m, CurrentConvention convention) {
  // The sections come in order: the givens with the convention, the two parts, their sum, then the
  // engine's checks. FitToPage runs last so it sees every line.
  WorkedSolution w{.title = "Superposition", .lines = {}};
  w.lines.push_back(Heading("Givens"));
  w.lines.push_back(Line(Given("V1", m.v1, "V", m.v1Text)));
  w.lines.push_back(Line(Given("V2", m.v2, "V", m.v2Text)));
  w.lines.push_back(Line(Given("R1", m.r1, "Ω", m.r1Text)));
  w.lines.push_back(Line(Given("R2", m.r2, "Ω", m.r2Text)));
  w.lines.push_back(ConventionLine(convention));
  AddPart(w, "Vab1", "V2", "R2", m.r2, m.v1, "V1", m, m.vab1, m.vab1Failure);
  AddPart(w, "Vab2", "V1", "R1", m.r1, m.v2, "V2", m, m.vab2, m.vab2Failure);
  AddSum(w, m);
  AddChecks(w, m, convention);
  FitToPage(w);
  return w;
}

}  // namespace orvex
