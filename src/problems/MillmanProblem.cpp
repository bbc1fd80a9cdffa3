#include "problems/MillmanProblem.h"

#include <cstddef>

namespace orvex {
namespace {

// The branch current sum V1/R1 + V2/R2 + V3/R3, leaving out the term of the first source
// that is 0.
Real BranchCurrents(const MillmanProblem& m) {
  int leftOut = -1;
  for (int i = 0; i < kMillmanBranches && leftOut < 0; ++i) {
    if (m.v[std::size_t(i)] == 0) leftOut = i;
  }
  Real sum = 0.0;
  for (int i = 0; i < kMillmanBranches; ++i) {
    if (i != leftOut) sum = sum + Real(m.v[std::size_t(i)]) / m.r[std::size_t(i)];
  }
  return sum;
}

}  // namespace

void SolveMillman(MillmanProblem& m, const FormulaStep& formula) {
  formula(m.g, [&] { return Real(1) / m.r[0] + Real(1) / m.r[1] + Real(1) / m.r[2]; });
  formula(m.n, [&] { return BranchCurrents(m); });
  formula(m.vxy, [&] { return Real(m.n) / m.g; });
  formula(m.ir2, [&] { return Abs(Real(m.vxy) - m.v[1]) / m.r[1]; });
}

}  // namespace orvex
