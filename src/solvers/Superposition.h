#pragma once
// The problem screen of the superposition theorem.

#include "problems/SuperpositionProblem.h"
#include "shell/Flow.h"

namespace orvex {

// The picture stage with its help branch.
Entry Superposition(Program& program);
// Data entry's box, then the repeat.
Entry SuperpositionDataEntry(Program& program, SuperpositionProblem& superposition);
// From the timer switch on, with the previous run still on the screen.
Entry SuperpositionRepeat(Program& program, SuperpositionProblem& superposition);

}  // namespace orvex
