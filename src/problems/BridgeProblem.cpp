#include "problems/BridgeProblem.h"

#include <cmath>

#include "circuit/TextbookCircuits.h"
#include "core/MarkerWords.h"

namespace orvex {
namespace {

using enum BridgeProblem::Resistor;
using Result = BridgeProblem::Result;

Real Sum(const BridgeProblem& v, BridgeProblem::Resistor upper, BridgeProblem::Resistor lower) {
  return Real(v.r[upper]) + v.r[lower];
}

// Va - Vb as one quotient, Vs·(R1·R4 - R2·R3) ÷ ((R1 + R2)·(R3 + R4)): the products of two
// single-precision inputs are exact in double precision, so a balanced bridge gives exactly
// 0 and a nearly balanced one keeps its digits (the difference of the two rounded divider
// voltages would not).
Real OpenVoltage(const BridgeProblem& v) {
  const Real imbalance = Real(v.r[R1]) * v.r[R4] - Real(v.r[R2]) * v.r[R3];
  return Real(v.vs) * imbalance / (Sum(v, R1, R2) * Sum(v, R3, R4));
}

Real Parallel(const BridgeProblem& v, BridgeProblem::Resistor a, BridgeProblem::Resistor b) {
  return Real(v.r[a]) * v.r[b] / Sum(v, a, b);
}

// R34 + R12 + R5: the bridge's Thevenin resistance seen from R5 plus R5 itself.
Real LoopResistance(const BridgeProblem& v) {
  return Parallel(v, R3, R4) + Parallel(v, R1, R2) + v.r[R5];
}

Real LoadCurrent(const BridgeProblem& v) {
  return OpenVoltage(v) / LoopResistance(v);
}

// A divider whose two resistances add to 0 puts no resistance across the source.
Failure ShortedDivider(const char* upper, const char* lower) {
  return {kShortMarker, std::string(upper) + " + " + lower + " = 0 shorts the source"};
}

// The failure a result inherits from the first of its inputs that failed, if any.
Failure Inherited(const BridgeProblem& v, std::initializer_list<Result> inputs) {
  for (Result input : inputs) {
    if (v.failure[input].Failed()) return v.failure[input];
  }
  return {};
}

void Run(BridgeProblem& v, const FormulaStep& formula, Result result, float& target,
         const Failure& inherited, const Failure& named, const FormulaLine& line) {
  RunResult(formula, target, v.failure[result], inherited, named, line);
}

}  // namespace

void SolveBridge(BridgeProblem& v, const FormulaStep& formula) {
  using enum BridgeProblem::Result;
  const Failure none;
  const Failure shorted34 = ShortedDivider("R3", "R4");
  const Failure shorted12 = ShortedDivider("R1", "R2");
  Run(v, formula, kVa, v.va, none, shorted34,
      [&] { return Real(v.r[R4]) / Sum(v, R3, R4) * v.vs; });
  Run(v, formula, kVb, v.vb, none, shorted12,
      [&] { return Real(v.r[R2]) / Sum(v, R1, R2) * v.vs; });
  Run(v, formula, kVab, v.vab, Inherited(v, {kVa, kVb}), none, [&] { return OpenVoltage(v); });
  Run(v, formula, kR34, v.r34, none, shorted34, [&] { return Parallel(v, R3, R4); });
  Run(v, formula, kR12, v.r12, none, shorted12, [&] { return Parallel(v, R1, R2); });
  Run(v, formula, kRt, v.rt, Inherited(v, {kR34, kR12}), none, [&] { return LoopResistance(v); });
  Run(v, formula, kIr5, v.ir5, Inherited(v, {kVab, kRt}),
      {kNoValueMarker, "R34 + R12 + R5 = 0 leaves nothing to limit IR5"},
      [&] { return LoadCurrent(v); });
  Run(v, formula, kVr5, v.vr5, Inherited(v, {kIr5}), none,
      [&] { return LoadCurrent(v) * v.r[R5]; });
}

void SolveBridgeBare(BridgeProblem& problem) {
  SolveBridge(problem, BareFormula());
}

ProblemReport ReportBridge(const BridgeProblem& v) {
  ProblemReport report;
  report.inputs.push_back({"Vs", v.vs, Quantity::kVoltage, {}});
  for (std::size_t i = R1; i <= R5; ++i) {
    report.inputs.push_back({"R" + std::to_string(i + 1), v.r[i], Quantity::kResistance, {}});
  }
  using enum BridgeProblem::Result;
  report.results.push_back({"Vab", std::fabs(v.vr5), Quantity::kVoltage, v.failure[kVr5].marker});
  report.results.push_back({"IR5", std::fabs(v.ir5), Quantity::kCurrent, v.failure[kIr5].marker});
  return report;
}

circuit::Netlist BridgeNetlist(const BridgeProblem& v) {
  return circuit::textbook::Bridge(v.vs, v.r[R1], v.r[R2], v.r[R3], v.r[R4], v.r[R5]);
}

}  // namespace orvex
