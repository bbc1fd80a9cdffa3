#include "solvers/Millman.h"

namespace orvex {

void AddMillmanScreens(ScreenTable&) {}

}  // namespace orvex
