#pragma once
// Help pages and the two hint lines.

#include "shell/Flow.h"

namespace orvex {

// "Press <F1> for Help" between red brackets on row 24.
void ShowHelpHint(Screen& screen);
// "Press any key to continue ..." blinking on row 25.
void ShowContinueHint(Screen& screen);

// The help page entries (the screens' F1 branches save rows 1-24 first where needed).
void AddHelpPages(ScreenTable& table);

}  // namespace orvex
