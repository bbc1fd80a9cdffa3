#include "solvers/Superposition.h"

namespace orvex {

void AddSuperpositionScreens(ScreenTable&) {}

}  // namespace orvex
