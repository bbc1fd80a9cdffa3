// The worked solution of the superposition problem.

#include <cmath>
#include <string>

#include "circuit/Superposition.h"
#include "problems/SuperpositionProblem.h"
#include "problems/WorkedText.h"

namespace orvex {
namespace {

// How far a value stored in single precision may lie from the exact one.
double SingleBound(double value) {
  return 2e-7 * std::fabs(value) + kCheckFloor;
}

std::string Given(const char* name, double value, const char* unit, const std::string& typed) {
  std::string line = std::string(name) + " = " + Eng(value, unit);
  if (!typed.empty()) line += "   (typed " + typed + ")";
  return line;
}

// A part of Vab: its formula, the numbers put in, and its value or why it has none.
void AddPart(WorkedSolution& w, const char* name, const char* shorted, const char* upper,
             double upperValue, double source, const char* sourceName,
             const SuperpositionProblem& m, float value, const Failure& failure) {
  w.lines.push_back(
      Heading(std::string(name) + ": " + sourceName + " alone, " + shorted + " shorted"));
  w.lines.push_back(Line(std::string(name) + " = " + upper + " ÷ (R1 + R2) × " + sourceName));
  const std::string indent(std::string(name).size() + 1, ' ');
  w.lines.push_back(Line(indent + "= " + Eng(upperValue, "Ω") + " ÷ (" + Eng(m.r1, "Ω") + " + " +
                         Eng(m.r2, "Ω") + ") × " + Eng(source, "V")));
  if (failure.Failed()) {
    w.lines.push_back(Line(indent + "= " + failure.marker + ": " + failure.reason));
  } else {
    w.lines.push_back(Line(indent + "= " + Eng(value, "V")));
  }
}

void AddSum(WorkedSolution& w, const SuperpositionProblem& m) {
  w.lines.push_back(Heading("Vab: the sum of the parts"));
  w.lines.push_back(Line("Vab = Vab1 + Vab2"));
  if (m.vabFailure.Failed()) {
    w.lines.push_back(Line("    = " + m.vabFailure.marker + ": " + m.vabFailure.reason));
    return;
  }
  w.lines.push_back(Line("    = " + Eng(m.vab1, "V") + " + " + Eng(m.vab2, "V")));
  w.lines.push_back(Line("    = " + Eng(m.vab, "V")));
  if (m.vab != 0) {
    w.lines.push_back(Line(std::string("a is ") + Eng(std::fabs(m.vab), "V") +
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
  w.lines.push_back(Line("I = (V1 - V2) ÷ (R1 + R2) = " + Eng(std::fabs(current), "A") + ", " +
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
    const circuit::Circuit circuit(n, {.allowNegativeResistance = true});
    s = circuit.Solve();
    parts = circuit::SuperposeSources(circuit);
  } catch (const std::exception&) {
    w.lines.push_back(Heading("Checks"));
    w.lines.push_back(Line("None: the engine solves no circuit with a zero resistance or"));
    w.lines.push_back(Line("without a single answer (R1 + R2 = 0)."));
    return;
  }
  const double current = circuit::ElementCurrent(n, s, "R1");
  AddLoopCurrent(w, current, convention);
  w.lines.push_back(Heading("Power"));
  AddPowerLines(n, s, w.lines);

  w.lines.push_back(Heading("Checks by the engine (double precision)"));
  const circuit::NodeId a = n.FindNode("a");
  const double engine1 = parts.terms[0].voltage[a], engine2 = parts.terms[1].voltage[a];
  const double vab = circuit::VoltageBetween(n, s, "a", "b");
  if (!m.vabFailure.Failed()) {
    w.lines.push_back(Check("Vab1 (engine, V2 shorted) = " + Eng(engine1, "V"), m.vab1 - engine1,
                            SingleBound(engine1) + SingleBound(vab)));
    w.lines.push_back(Check("Vab2 (engine, V1 shorted) = " + Eng(engine2, "V"), m.vab2 - engine2,
                            SingleBound(engine2) + SingleBound(vab)));
    w.lines.push_back(Check("Vab (engine, both sources) = " + Eng(vab, "V"), m.vab - vab,
                            SingleBound(engine1) + SingleBound(engine2) + SingleBound(vab)));
  }
  AddCurrentLawChecks(n, s, w.lines);
  const double i2 = circuit::ElementCurrent(n, s, "R2");
  const double loop = double(m.v1) - current * m.r1 - i2 * m.r2 - m.v2;
  w.lines.push_back(Check("KVL round V1, R1, R2, V2: V1 - I·R1 - I·R2 - V2 = 0", loop,
                          kCheckRelative * (std::fabs(m.v1) + std::fabs(current * m.r1) +
                                            std::fabs(i2 * m.r2) + std::fabs(m.v2)) +
                              kCheckFloor));
  AddPowerBalanceCheck(n, s, w.lines);
}

}  // namespace

WorkedSolution WorkSuperposition(const SuperpositionProblem& m, CurrentConvention convention) {
  WorkedSolution w{.title = "Superposition", .lines = {}};
  w.lines.push_back(Heading("Givens"));
  w.lines.push_back(Line(Given("V1", m.v1, "V", m.v1Text)));
  w.lines.push_back(Line(Given("V2", m.v2, "V", m.v2Text)));
  w.lines.push_back(Line(Given("R1", m.r1, "Ω", m.r1Text)));
  w.lines.push_back(Line(Given("R2", m.r2, "Ω", m.r2Text)));
  w.lines.push_back(Line(ArrowsReversed(convention)
                             ? "Currents are conventional current, from + to - outside a source."
                             : "Currents are electron flow, from - to + outside a source."));
  AddPart(w, "Vab1", "V2", "R2", m.r2, m.v1, "V1", m, m.vab1, m.vab1Failure);
  AddPart(w, "Vab2", "V1", "R1", m.r1, m.v2, "V2", m, m.vab2, m.vab2Failure);
  AddSum(w, m);
  AddChecks(w, m, convention);
  return w;
}

}  // namespace orvex
