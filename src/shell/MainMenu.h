#pragma once
// The main menu "DC NETWORK CIRCUITS", its key wait, the running clock and the exit. "C" at the
// menu switches the current convention, shown under the menu box.

#include "shell/Flow.h"

namespace orvex {

enum class Background { kA, kB, kC };

// Waits for a key (serving the clock) and returns the code of the last byte of its text:
// "1" gives 49, F1 and ";" both give 59.
int ReadKeyCode(Program& program);

// The once-a-second handler: the 12-hour clock between red brackets on row 22.
void ClockTick(Program& program);

// The main menu background with the variant's transition, and the date.
void ShowMainBackground(Program& program, Background variant);

Entry MainMenu(Program& program, Background variant);
Entry ExitSequence(Program& program);

}  // namespace orvex
