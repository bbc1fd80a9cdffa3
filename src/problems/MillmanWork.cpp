// Millman's worked solution: G, N and Vxy with their numbers, all three branch currents and
// their sum, power and the engine's checks.

#include <cmath>
#include <string>

#include "problems/Checks.h"
#include "problems/MillmanProblem.h"
#include "problems/WorkedText.h"

namespace orvex {
namespace {

using enum MillmanProblem::Result;

// Branches are counted from 0 in the arrays but shown from 1.
std::string Index(int i) {
  return std::to_string(i + 1);
}
std::size_t At(int i) {
  return static_cast<std::size_t>(i);
}
// Values put into a formula, with their units.
std::string Ohms(const MillmanProblem& m, int i) {
  return WorkedTerm(m.r[At(i)], "Ω");
}
std::string Volts(double value) {
  return WorkedTerm(value, "V");
}

void AddGivens(WorkedSolution& w, const MillmanProblem& m, CurrentConvention convention) {
  w.lines.push_back(Heading("Givens"));
  for (int i = 0; i < kMillmanBranches; ++i) {
    w.lines.push_back(Line(Given("V" + Index(i), m.v[At(i)], "V", m.vTexts[At(i)]) + "    " +
                           Given("R" + Index(i), m.r[At(i)], "Ω", m.rTexts[At(i)])));
  }
  w.lines.push_back(Line("Each source has its + end toward x."));
  w.lines.push_back(ConventionLine(convention));
}

void AddNodeVoltage(WorkedSolution& w, const MillmanProblem& m) {
  w.lines.push_back(Heading("Node voltage by Millman's theorem"));
  AddFormula(w.lines, "G = 1÷R1 + 1÷R2 + 1÷R3",
             "1÷" + Ohms(m, 0) + " + 1÷" + Ohms(m, 1) + " + 1÷" + Ohms(m, 2),
             WorkedQuantity(m.g, "S"), m.failure[kG]);
  AddFormula(w.lines, "N = V1÷R1 + V2÷R2 + V3÷R3",
             Volts(m.v[0]) + "÷" + Ohms(m, 0) + " + " + Volts(m.v[1]) + "÷" + Ohms(m, 1) + " + " +
                 Volts(m.v[2]) + "÷" + Ohms(m, 2),
             WorkedQuantity(m.n, "A"), m.failure[kN]);
  // The last argument is false when G or N failed, so the line shows the formula without numbers
  // that were never computed.
  AddFormula(w.lines, "Vxy = N÷G", WorkedTerm(m.n, "A") + "÷" + WorkedTerm(m.g, "S"),
             WorkedQuantity(m.vxy, "V"), m.failure[kVxy],
             !m.failure[kG].Failed() && !m.failure[kN].Failed());
}

// Which way branch i's current runs through its resistor, in the convention chosen.
std::string Direction(double down, CurrentConvention convention) {
  // An exact 0 arises when BranchCurrent has zeroed a difference within rounding.
  if (down == 0) return "no current";
  const bool reversed = ArrowsReversed(convention);
  // Trace: down = 0.2 A with electron flow gives reversed false and isDown false, so "electrons
  // flow up". With conventional current, reversed is true and isDown is true, so "current flow
  // down".
  const bool isDown = (down > 0) == reversed;  // electrons run against the current
  return std::string(reversed ? "current" : "electrons") + (isDown ? " flow down" : " flow up");
}

void AddBranchCurrents(WorkedSolution& w, const MillmanProblem& m, CurrentConvention convention) {
  w.lines.push_back(Heading("Branch currents, from x down through Ri and Vi to y"));
  auto symbolic = [](int i) { return "I" + Index(i) + " = (Vxy-V" + Index(i) + ")÷R" + Index(i); };
  // Without Vxy, each branch shows its symbolic formula and why it has no value, and the KCL check
  // is left out.
  if (m.failure[kVxy].Failed()) {
    for (int i = 0; i < kMillmanBranches; ++i) {
      w.lines.push_back(Line(symbolic(i)));
      w.lines.push_back(NotComputed("I" + Index(i) + " needs Vxy, which could not be computed"));
    }
    return;
  }
  CheckedSum sum;
  for (int i = 0; i < kMillmanBranches; ++i) {
    // This current is recomputed in double from the inputs, while the printed substitution uses
    // the stored single-precision m.vxy.
    const double current = MillmanBranchCurrent(m, i);
    // Each current is a difference of voltages over Ri: its rounding scales with them.
    sum.Add(current, (std::fabs(m.vxy) + std::fabs(m.v[At(i)])) / std::fabs(m.r[At(i)]));
    w.lines.push_back(Line(symbolic(i) + " = (" + Volts(m.vxy) + " - " + Volts(m.v[At(i)]) + ")÷" +
                           Ohms(m, i) + " = " + WorkedQuantity(current, "A")));
    w.lines.push_back(
        Line("    " + Direction(current, convention) + " in branch " + Index(i) +
             (i == 1 ? "; the screen shows IR2 = " + WorkedQuantity(std::fabs(m.ir2), "A") : "")));
  }
  // The three currents leave x through their branches, so by Kirchhoff's current law they sum to
  // zero within the rounding gathered above.
  w.lines.push_back(sum.Check("KCL at x with the currents above: I1 + I2 + I3 add to 0", "A"));
}

}  // namespace

WorkedSolution WorkMillman(const MillmanProblem& m, CurrentConvention convention) {
  WorkedSolution w{"Millman's theorem", {}};
  AddGivens(w, m, convention);
  AddNodeVoltage(w, m);
  AddBranchCurrents(w, m, convention);
  AddEngineChecks(w, MillmanNetlist(m),
                  {{{"V1", "y"}, {"R1", "s1"}, {"R2", "x"}, {"V2", "s2"}},
                   {{"V2", "y"}, {"R2", "s2"}, {"R3", "x"}, {"V3", "s3"}}});
  // Runs last, after every line, including the engine's checks, has been added.
  FitToPage(w);
  return w;
}

}  // namespace orvex
