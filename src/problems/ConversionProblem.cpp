#include "problems/ConversionProblem.h"

#include <cstddef>

namespace orvex {
namespace {

// The delta resistances R12, R13, R23 give R1, R2, R3: the product of the two deltas that
// meet at the node, over the sum of all three. The unused delta is the one opposite.
Real WyeFromDelta(const ConversionProblem& v, std::size_t i) {
  constexpr std::array<std::array<std::size_t, 2>, 3> kPairs = {{{0, 1}, {0, 2}, {1, 2}}};
  const auto& r = v.inputs;
  return Real(r[kPairs[i][0]]) * r[kPairs[i][1]] / (Real(r[0]) + r[1] + r[2]);
}

// R12 = Req / R3, R13 = Req / R2, R23 = Req / R1.
Real DeltaFromWye(const ConversionProblem& v, std::size_t i) {
  return Real(v.req) / v.inputs[2 - i];
}

void SolveEach(ConversionProblem& v, const FormulaStep& formula,
               Real (*result)(const ConversionProblem&, std::size_t)) {
  for (std::size_t i = 0; i < v.results.size(); ++i) {
    formula(v.results[i], [&] { return result(v, i); });
  }
}

}  // namespace

void SolveWyeFromDelta(ConversionProblem& v, const FormulaStep& formula) {
  SolveEach(v, formula, WyeFromDelta);
}

// Req = R1 R2 + R2 R3 + R3 R1, stored in single precision before the divisions use it.
void SolveWyeProductSum(ConversionProblem& v, const FormulaStep& formula) {
  const auto& r = v.inputs;
  formula(v.req, [&] { return Real(r[0]) * r[1] + Real(r[1]) * r[2] + Real(r[2]) * r[0]; });
}

void SolveDeltaFromWye(ConversionProblem& v, const FormulaStep& formula) {
  SolveEach(v, formula, DeltaFromWye);
}

}  // namespace orvex
