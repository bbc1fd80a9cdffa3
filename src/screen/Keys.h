#pragma once
// Keys, waits and the refusal beep.

#include <string>

#include "core/KeyCodes.h"
#include "screen/Console.h"

namespace orvex {

// Takes one key without waiting and without echo (a key that ended a wait comes first);
// empty when none is waiting. Keys dropped from a full type-ahead buffer are answered here
// with one short tone.
std::string PollKey(Console& console);

// Waits for a key and returns its text. Nothing else runs meanwhile (no clock event).
std::string WaitKey(Console& console);

// Returns after n clock ticks (the first may come at once); n = 0 returns at once.
void WaitTicks(Console& console, int n);

// Returns after n x 18 clock ticks; n = 0 returns at once.
void WaitSeconds(Console& console, int n);

// Three short tones, 1000, 1500 and 600 Hz of one tick each; nothing while more keys wait
// in the type-ahead buffer and the last Beep still sounds.
void Beep(Console& console);

}  // namespace orvex
