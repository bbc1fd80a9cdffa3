#pragma once
// The start of the program: the program-wide images, the picture files and the title screen.
// The screens run from there one entry after another (see solvers/Screens.h).

#include "shell/Entry.h"
#include "shell/Program.h"

namespace orvex {

// Start-up: the program-wide images, the picture files, the colour scheme, the title screen.
void StartUp(Program& program);

}  // namespace orvex
