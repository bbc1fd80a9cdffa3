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

void AddFormula(WorkedSolution& w, const Failure& failure, const std::string& symbolic,
                const std::string& numbers, const std::string& value) {
  w.lines.push_back(Line(symbolic));
  w.lines.push_back(Line("    = " + numbers));
  w.lines.push_back(Line(failure.Failed() ? "    fails: " + failure.reason : "    = " + value));
}

void AddGivens(WorkedSolution& w, const MillmanProblem& m, CurrentConvention convention) {
  w.lines.push_back(Heading("Givens (each source has its + end toward x)"));
  for (int i = 0; i < kMillmanBranches; ++i) {
    w.lines.push_back(Line("V" + Index(i) + " = " + WorkedQuantity(m.v[At(i)], "V") + " (typed \"" +
                           m.vTexts[At(i)] + "\")    R" + Index(i) + " = " +
                           WorkedQuantity(m.r[At(i)], "Ω") + " (typed \"" + m.rTexts[At(i)] +
                           "\")"));
  }
  w.lines.push_back(Line(ArrowsReversed(convention)
                             ? "Currents are conventional: from + to - outside a source."
                             : "Currents are electron flow: from - to + outside a source."));
}

void AddNodeVoltage(WorkedSolution& w, const MillmanProblem& m) {
  w.lines.push_back(Heading("Node voltage by Millman's theorem"));
  AddFormula(w, m.failure[kG], "G = 1÷R1 + 1÷R2 + 1÷R3",
             "1÷" + Ohms(m, 0) + " + 1÷" + Ohms(m, 1) + " + 1÷" + Ohms(m, 2),
             WorkedQuantity(m.g, "S"));
  AddFormula(w, m.failure[kN], "N = V1÷R1 + V2÷R2 + V3÷R3",
             Volts(m.v[0]) + "÷" + Ohms(m, 0) + " + " + Volts(m.v[1]) + "÷" + Ohms(m, 1) + " + " +
                 Volts(m.v[2]) + "÷" + Ohms(m, 2),
             WorkedQuantity(m.n, "A"));
  AddFormula(w, m.failure[kVxy], "Vxy = N÷G", WorkedTerm(m.n, "A") + "÷" + WorkedTerm(m.g, "S"),
             WorkedQuantity(m.vxy, "V"));
}

// Which way branch i's current runs through its resistor, in the convention chosen.
std::string Direction(double down, CurrentConvention convention) {
  if (down == 0) return "no current";
  const bool reversed = ArrowsReversed(convention);
  const bool isDown = (down > 0) == reversed;  // electrons run against the current
  return std::string(reversed ? "current" : "electrons") + (isDown ? " flow down" : " flow up");
}

void AddBranchCurrents(WorkedSolution& w, const MillmanProblem& m, CurrentConvention convention) {
  w.lines.push_back(Heading("Branch currents, from x down through Ri and Vi to y"));
  if (m.failure[kVxy].Failed()) {
    w.lines.push_back(Line("No branch current: Vxy fails (" + m.failure[kVxy].reason + ")."));
    return;
  }
  double sum = 0;
  double gross = 0;
  for (int i = 0; i < kMillmanBranches; ++i) {
    const std::string name = "I" + Index(i);
    if (m.r[At(i)] == 0) {
      w.lines.push_back(
          Line(name + " = (Vxy-V" + Index(i) + ")÷R" + Index(i) + " fails: R" + Index(i) + " = 0"));
      continue;
    }
    const double current = MillmanBranchCurrent(m, i);
    sum += current;
    // Each current is a difference of voltages over Ri: its rounding scales with them.
    gross += (std::fabs(m.vxy) + std::fabs(m.v[At(i)])) / std::fabs(m.r[At(i)]);
    w.lines.push_back(Line(name + " = (Vxy-V" + Index(i) + ")÷R" + Index(i) + " = (" +
                           Volts(m.vxy) + " - " + Volts(m.v[At(i)]) + ")÷" + Ohms(m, i) + " = " +
                           WorkedQuantity(current, "A")));
    w.lines.push_back(
        Line("    " + Direction(current, convention) + " in branch " + Index(i) +
             (i == 1 ? "; the screen shows IR2 = " + WorkedQuantity(std::fabs(m.ir2), "A") : "")));
  }
  w.lines.push_back(Check("I1 + I2 + I3 = " + ResidualText(sum, "A") + " (all leave x: sum 0)",
                          std::fabs(sum) <= 1e-6 * gross));
}

}  // namespace

WorkedSolution WorkMillman(const MillmanProblem& m, CurrentConvention convention) {
  WorkedSolution w{"Millman's theorem", {}};
  AddGivens(w, m, convention);
  AddNodeVoltage(w, m);
  AddBranchCurrents(w, m, convention);
  AddEngineChecks(
      w, MillmanNetlist(m),
      {{"branches 1 and 2", {{"V1", false}, {"R1", true}, {"R2", false}, {"V2", true}}},
       {"branches 2 and 3", {{"V2", false}, {"R2", true}, {"R3", false}, {"V3", true}}}});
  FitToPage(w);
  return w;
}

}  // namespace orvex
