#include "solvers/Bridge.h"

namespace orvex {

void AddBridgeScreens(ScreenTable&) {}

}  // namespace orvex
