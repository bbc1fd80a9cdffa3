#pragma once
// The second half of the Thevenin-Norton screen: the branch currents with their signs and
// arrows, the choice of the equivalent, its panel, and the hand-over to the result menu.

#include <array>
#include <optional>
#include <string>

#include "problems/Convention.h"
#include "problems/TheveninNortonProblem.h"
#include "shell/Flow.h"

namespace orvex {

// Three arrows over R1, R2 and beside R3 that show the directions of the branch currents.
enum class ArrowPattern { kA, kB, kC, kD, kE, kF };

// The glyphs of a pattern at (5, 14), (5, 32) and (9, 21).
std::array<char, 3> ArrowGlyphs(ArrowPattern pattern);

// The pattern for the polarity case and the currents in amperes: the first row of the arrow
// table whose strict comparison holds; none when no row holds.
std::optional<ArrowPattern> SelectArrowPattern(Polarity polarity, float i1, float i2, float i3);

// The arrows over R1, over R2 and beside R3 for the signs of the branch currents in the
// convention given; 0 where a current is zero or could not be computed.
std::array<char, 3> BranchArrows(const TheveninNortonProblem& problem,
                                 CurrentConvention convention);

// Puts back `width` cells of the circuit picture from (row, col): a slot as a fresh picture
// shows it, before a shorter text or no arrow goes there.
void RestorePictureCells(Program& program, int row, int col, int width);

// The formula banners (code page 437, 75 cells) with the signs of the polarity case.
std::string TheveninBanner(Polarity polarity);
std::string NortonBanner(Polarity polarity);

// Draws the Thevenin or the Norton panel for the values of the last pass.
void ShowEquivalent(Program& program, TheveninNortonProblem& problem, bool norton);

// The result menu's "T" and "N": the chosen equivalent's panel for the values on screen,
// then the result menu again.
Entry SwitchEquivalent(Program& program, TheveninNortonProblem& problem, bool norton);

// Runs from the computation of the currents to the hand-over; returns the result menu.
Entry TheveninSolutions(Program& program, TheveninNortonProblem& problem);

}  // namespace orvex
