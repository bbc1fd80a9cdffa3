#pragma once
// The problem screen of the conversions menu, delta to wye and wye to delta.

#include "shell/Flow.h"

namespace orvex {

void AddConversionScreens(ScreenTable& table);

}  // namespace orvex
