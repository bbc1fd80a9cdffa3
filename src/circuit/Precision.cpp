/*
 * Throws PrecisionError with a fixed message; because it is noreturn, no code after a call runs.
 */
#include "circuit/Precision.h"

#include "circuit/Errors.h"

namespace orvex::circuit {

void ThrowPrecisionLost() {
  throw PrecisionError(
      "the conductances differ too much for double precision: the results would not keep "
      "four correct digits");
}

}  // namespace orvex::circuit
