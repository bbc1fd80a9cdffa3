#include "problems/StepFailure.h"

#include "core/RuntimeError.h"

namespace orvex {

bool RunFormula(const FormulaStep& formula, float& target, const FormulaLine& line) {
  bool stored = false;
  formula(target, [&] {
    const Real result = line();
    (void)ToSingle(result);  // an overflow on storing fails the line here, not after it
    stored = true;
    return result;
  });
  return stored;
}

void BareFormula(float& target, const FormulaLine& line) {
  try {
    target = ToSingle(line());
  } catch (const RuntimeError&) {
  }
}

}  // namespace orvex
