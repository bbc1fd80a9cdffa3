#include "problems/SuperpositionProblem.h"

namespace orvex {

void SolveSuperposition(SuperpositionProblem& m, const FormulaStep& formula) {
  formula(m.vab1, [&] { return Real(m.r2) / (Real(m.r1) + m.r2) * m.v1; });
  formula(m.vab2, [&] { return Real(m.r1) / (Real(m.r1) + m.r2) * m.v2; });
  formula(m.vab, [&] { return Real(m.vab1) + m.vab2; });
}

}  // namespace orvex
