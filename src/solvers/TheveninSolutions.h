#pragma once
// The second half of the Thevenin-Norton screen: the branch currents with their signs and
// arrows, the choice of the equivalent, its panel, and the hand-over to the result menu.

#include <optional>
#include <string>

#include "problems/TheveninNortonProblem.h"
#include "shell/Flow.h"

namespace orvex {

// Three arrows over R1, R2 and beside R3 that show the directions of the branch currents.
enum class ArrowPattern { kA, kB, kC, kD, kE, kF };

// The pattern for the polarity case and the currents in amperes: the first row of the arrow
// table whose strict comparison holds; none when no row holds.
std::optional<ArrowPattern> SelectArrowPattern(Polarity polarity, float i1, float i2, float i3);

// Runs from the computation of the currents to the hand-over; returns the result menu.
Entry TheveninSolutions(Program& program, TheveninNortonProblem& problem);

}  // namespace orvex
