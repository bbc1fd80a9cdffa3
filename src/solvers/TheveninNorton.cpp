#include "solvers/TheveninNorton.h"

namespace orvex {

void AddTheveninNortonScreens(ScreenTable&) {}

}  // namespace orvex
