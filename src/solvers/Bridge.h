#pragma once
// The problem screen of the bridge circuit.

#include "shell/Flow.h"

namespace orvex {

void AddBridgeScreens(ScreenTable& table);

}  // namespace orvex
