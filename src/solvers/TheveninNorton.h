#pragma once
// The problem screen of Thevenin and Norton equivalents of a two-source network.

#include "problems/TheveninNortonProblem.h"
#include "shell/Flow.h"

namespace orvex {

// From the main menu: the picture, the polarity box, then the polarity key wait.
Entry TheveninNorton(Program& program, TheveninNortonProblem& problem);
// The polarity key wait (also after its help page) and the inputs, up to the result menu.
Entry TheveninPolarity(Program& program, TheveninNortonProblem& problem);
// The result menu's repeat: the previous solution stays on screen while the polarity
// prompt waits again.
Entry TheveninRepeat(Program& program, TheveninNortonProblem& problem);

}  // namespace orvex
