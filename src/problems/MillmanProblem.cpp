/*
 * Solves the Millman problem as four dependent lines: the conductance sum G, the current sum N,
 * Vxy = N ÷ G, and branch 2's current from Vxy. Each line goes through RunResult, so a failure of
 * G or N is passed on to Vxy, and Vxy's to IR2, without running those lines. Every line is
 * computed in Real arithmetic from the float inputs and stored in single precision.
 * MillmanNodeVoltage and MillmanBranchCurrent redo the same sums in double for the worked
 * solution, and the report and netlist expose the inputs and results as set.
 */
#include "problems/MillmanProblem.h"

#include <cmath>

#include "circuit/TextbookCircuits.h"
#include "core/MarkerWords.h"

namespace orvex {
namespace {

using Result = MillmanProblem::Result;

std::size_t At(int branch) {
  return static_cast<std::size_t>(branch);
}

Real Conductances(const MillmanProblem& m) {
  return Real(1) / m.r[0] + Real(1) / m.r[1] + Real(1) / m.r[2];
}

// The branch current sum V1/R1 + V2/R2 + V3/R3, leaving out the term of the first source
// that is 0.
Real BranchCurrents(const MillmanProblem& m) {
  // Only the first zero source is dropped, because the loop stops once leftOut is set: with V =
  // {0, 0, 6}, term 1 is skipped but V2 ÷ R2 is still computed.
  int leftOut = -1;
  for (int i = 0; i < kMillmanBranches && leftOut < 0; ++i) {
    if (m.v[At(i)] == 0) leftOut = i;
  }
  Real sum = 0.0;
  for (int i = 0; i < kMillmanBranches; ++i) {
    if (i != leftOut) sum = sum + Real(m.v[At(i)]) / m.r[At(i)];
  }
  return sum;
}

Real NodeVoltage(const MillmanProblem& m) {
  return BranchCurrents(m) / Conductances(m);
}

// (Vxy - Vi) ÷ Ri. The difference is taken as 0 when it is within the rounding of the two
// voltages, so a branch whose source equals Vxy carries no current rather than noise.
Real BranchCurrent(const MillmanProblem& m, int i) {
  // Vxy is recomputed in double from the inputs here, not taken from the stored float m.vxy.
  const double vxy = NodeVoltage(m).value();
  const double vi = m.v[At(i)];
  double difference = vxy - vi;
  // The tolerance is relative to the larger voltage: with Vxy = 5 and Vi = 5 + 1e-15, |difference|
  // ≤ 5e-12, so the current is exactly 0.
  if (std::fabs(difference) <= 1e-12 * std::fmax(std::fabs(vxy), std::fabs(vi))) difference = 0;
  return Real(difference) / m.r[At(i)];
}

// The first zero resistance, named; empty when there is none.
Failure ZeroResistance(const MillmanProblem& m) {
  for (int i = 0; i < kMillmanBranches; ++i) {
    if (m.r[At(i)] == 0) {
      const std::string name = "R" + std::to_string(i + 1);
      return {kNoValueMarker, name + " = 0 makes 1÷" + name + " infinite"};
    }
  }
  return {};
}

void Run(MillmanProblem& m, const FormulaStep& formula, Result result, float& target,
         const Failure& inherited, const Failure& named, const FormulaLine& line) {
  RunResult(formula, target, m.failure[result], inherited, named, line);
}

}  // namespace

void SolveMillman(MillmanProblem& m, const FormulaStep& formula) {
  using enum MillmanProblem::Result;
  const Failure none;
  // Computed once and passed as the named failure for G, N and IR2. A line among them that fails
  // reports the first zero resistance if there is one, else the generic arithmetic failure.
  const Failure zero = ZeroResistance(m);
  Run(m, formula, kG, m.g, none, zero, [&] { return Conductances(m); });
  Run(m, formula, kN, m.n, none, zero, [&] { return BranchCurrents(m); });
  // Vxy inherits G's failure in preference to N's; when neither failed, this is an empty Failure
  // and the Vxy line runs.
  const Failure& inputs = m.failure[kG].Failed() ? m.failure[kG] : m.failure[kN];
  Run(m, formula, kVxy, m.vxy, inputs,
      {kNoValueMarker, "1÷R1 + 1÷R2 + 1÷R3 = 0: the conductances cancel"},
      [&] { return NodeVoltage(m); });
  // Index 1 is branch 2; IR2 is skipped with Vxy's failure when Vxy has none.
  Run(m, formula, kIr2, m.ir2, m.failure[kVxy], zero, [&] { return BranchCurrent(m, 1); });
}

void SolveMillmanBare(MillmanProblem& problem) {
  SolveMillman(problem, BareFormula());
}

double MillmanBranchCurrent(const MillmanProblem& m, int branch) {
  return BranchCurrent(m, branch).value();
}

double MillmanNodeVoltage(const MillmanProblem& m) {
  return NodeVoltage(m).value();
}

ProblemReport ReportMillman(const MillmanProblem& m) {
  ProblemReport report;
  for (int i = 0; i < kMillmanBranches; ++i) {
    report.inputs.push_back({"V" + std::to_string(i + 1), m.v[At(i)], Quantity::kVoltage, {}});
  }
  for (int i = 0; i < kMillmanBranches; ++i) {
    report.inputs.push_back({"R" + std::to_string(i + 1), m.r[At(i)], Quantity::kResistance, {}});
  }
  using enum MillmanProblem::Result;
  report.results.push_back({"Vxy", m.vxy, Quantity::kVoltage, m.failure[kVxy].marker});
  // Only the magnitude is reported, so its sign, which gives the direction, is dropped here.
  report.results.push_back({"IR2", std::fabs(m.ir2), Quantity::kCurrent, m.failure[kIr2].marker});
  return report;
}

circuit::Netlist MillmanNetlist(const MillmanProblem& m) {
  return circuit::textbook::Millman(m.v[0], m.v[1], m.v[2], m.r[0], m.r[1], m.r[2]);
}

}  // namespace orvex
