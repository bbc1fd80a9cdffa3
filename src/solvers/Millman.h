#pragma once
// The problem screen of Millman's theorem.

#include "shell/Flow.h"
#include "solvers/MillmanProblem.h"

namespace orvex {

// The picture stage with its help branch.
Entry Millman(Program& program);
// Data entry's box, then the repeat.
Entry MillmanDataEntry(Program& program, MillmanProblem& millman);
// From the banner on, with the previous run still on the screen.
Entry MillmanRepeat(Program& program, MillmanProblem& millman);

}  // namespace orvex
