#pragma once
// Every screen of the program: the shell's and the problem screens'.

#include "shell/Flow.h"

namespace orvex {

ScreenTable AllScreens();

}  // namespace orvex
