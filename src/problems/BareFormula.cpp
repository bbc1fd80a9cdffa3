#include "problems/BareFormula.h"

#include "core/RuntimeError.h"

namespace orvex {

FormulaStep BareFormula() {
  return [](float& target, const FormulaLine& line) {
    try {
      target = ToSingle(line());
    } catch (const RuntimeError&) {
      // The target keeps its value; the caller notes the failure.
    }
  };
}

}  // namespace orvex
