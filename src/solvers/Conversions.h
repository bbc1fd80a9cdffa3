#pragma once
// The wye-delta conversions: their menu and the two conversion screens.

#include "problems/ConversionProblem.h"
#include "shell/Flow.h"

namespace orvex {

// The conversions menu with its transition, and drawn again without it (after its help).
Entry ConversionsMenu(Program& program);
Entry ConversionsMenuAgain(Program& program);

// Each direction: the circuit picture with its arrow and key prompt; after the prompt (or
// its help page) the banner, box and solution; and the result menu's repeat.
Entry DeltaToWye(Program& program);
Entry DeltaToWyeInput(Program& program, ConversionProblem& deltaToWye);
Entry DeltaToWyeRepeat(Program& program, ConversionProblem& deltaToWye);
Entry WyeToDelta(Program& program);
Entry WyeToDeltaInput(Program& program, ConversionProblem& wyeToDelta);
Entry WyeToDeltaRepeat(Program& program, ConversionProblem& wyeToDelta);

}  // namespace orvex
