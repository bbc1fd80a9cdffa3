#pragma once
// The problem screen of Thevenin and Norton equivalents of a two-source network.

#include "shell/Flow.h"

namespace orvex {

void AddTheveninNortonScreens(ScreenTable& table);

}  // namespace orvex
