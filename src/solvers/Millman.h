#pragma once
// The problem screen of Millman's theorem.

#include "problems/MillmanProblem.h"
#include "shell/Flow.h"

namespace orvex {

// The picture stage with its help branch.
Entry Millman(Program& program);
// Data entry's box, then the repeat.
Entry MillmanDataEntry(Program& program, MillmanProblem& millman);
// From the banner on, with the previous run still on the screen.
Entry MillmanRepeat(Program& program, MillmanProblem& millman);

}  // namespace orvex
