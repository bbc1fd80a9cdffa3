#pragma once
// The problem screen of Millman's theorem for three parallel source branches.

#include "shell/Flow.h"

namespace orvex {

void AddMillmanScreens(ScreenTable& table);

}  // namespace orvex
