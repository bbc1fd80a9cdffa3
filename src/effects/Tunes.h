#pragma once
// Note strings (the PC's music macro language) and the program's tunes.

#include <string_view>

#include "screen/Console.h"

namespace orvex {

// The two-note blip that answers a key a menu does not offer (and selects background mode).
void WrongKeyTune(Console& console);

}  // namespace orvex
