#pragma once
// The problem screen of superposition of two sources.

#include "shell/Flow.h"

namespace orvex {

void AddSuperpositionScreens(ScreenTable& table);

}  // namespace orvex
