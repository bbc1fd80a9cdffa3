#pragma once
// The one-line result menus on row 25: repeat, last menu, main menu, exit.

#include "shell/Flow.h"

namespace orvex {

// "Repeat", "Main menu", "Exit".
Entry ThreeChoiceResultMenu(Program& program);
// "Repeat", "Last menu", "Main menu", "Exit".
Entry FourChoiceResultMenu(Program& program);

}  // namespace orvex
