#include "problems/Formula.h"

#include "core/RuntimeError.h"

namespace orvex {

FormulaStep BareFormula() {
  return [](float& target, const FormulaLine& line) {
    try {
      target = ToSingle(line());
    } catch (const RuntimeError&) {
      // The target keeps its previous value; the caller notes the failure.
    }
  };
}

bool RunFormula(const FormulaStep& formula, float& target, const FormulaLine& line) {
  bool stored = false;
  formula(target, [&] {
    // Rounding here, inside the line, makes an overflow of the rounding a failure of the
    // line; the step's own rounding of a single-precision value cannot fail.
    const float single = ToSingle(line());
    stored = true;
    return Real(single);
  });
  return stored;
}

void RunResult(const FormulaStep& formula, float& target, Failure& failure,
               const Failure& inherited, const Failure& named, const FormulaLine& line) {
  Failure outcome = inherited;
  if (!outcome.Failed() && !RunFormula(formula, target, line)) {
    outcome = named.Failed() ? named : ArithmeticFailure();
  }
  failure = outcome;
}

Failure ArithmeticFailure() {
  return {kNoValueMarker, "the arithmetic overflows or divides by zero"};
}

}  // namespace orvex
