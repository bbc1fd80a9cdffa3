#pragma once
// The one-line result menus on row 25: repeat, last menu, main menu, exit; and W (or F2) for
// the worked pages of the problem solved, hinted at the right end of the line.

#include "problems/Problems.h"
#include "shell/Flow.h"

namespace orvex {

// The hint for the worked pages, at the right end of row 25; "W" in the hot-letter colour.
inline constexpr int kWorkHintCol = 75;
inline constexpr const char* kWorkHint = "W=work";

// "Repeat", "Main menu", "Exit".
Entry ThreeChoiceResultMenu(Program& program, const Problems& problems);
// "Repeat", "Last menu", "Main menu", "Exit".
Entry FourChoiceResultMenu(Program& program, const Problems& problems);

}  // namespace orvex
