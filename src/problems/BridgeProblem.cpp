#include "problems/BridgeProblem.h"

namespace orvex {

using enum BridgeProblem::Resistor;

void SolveBridge(BridgeProblem& v, const FormulaStep& formula) {
  const auto& r = v.r;
  formula(v.va, [&] { return Real(r[R3]) / (Real(r[R3]) + r[R4]) * v.vs; });
  formula(v.vb, [&] { return Real(r[R1]) / (Real(r[R1]) + r[R2]) * v.vs; });
  formula(v.vab, [&] { return Abs(Real(v.va) - v.vb); });
  formula(v.r34, [&] { return Real(r[R3]) * r[R4] / (Real(r[R3]) + r[R4]); });
  formula(v.r12, [&] { return Real(r[R1]) * r[R2] / (Real(r[R1]) + r[R2]); });
  formula(v.rt, [&] { return Real(v.r34) + v.r12 + r[R5]; });
  formula(v.ir5, [&] { return Real(v.vab) / v.rt; });
  formula(v.vr5, [&] { return Real(v.ir5) * r[R5]; });
}

}  // namespace orvex
