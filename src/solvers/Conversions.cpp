#include "solvers/Conversions.h"

namespace orvex {

void AddConversionScreens(ScreenTable&) {}

}  // namespace orvex
