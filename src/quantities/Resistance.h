#pragma once
// Resistances on screen: Ω, kΩ and MΩ texts of at most nine characters, and the echo of
// a typed resistance into a circuit picture.

#include <string>

#include "screen/Screen.h"

namespace orvex {

// The widest text ShowResistance and ShowOhms write.
inline constexpr int kResistanceTextWidth = 9;

// The resistance in ohms at (row, col) in fg on bg, values below 1 through "#.###Ω".
void ShowResistance(Screen& screen, int row, int col, int fg, int bg, float value);

// As ShowResistance, for the Thevenin and Norton results.
void ShowOhms(Screen& screen, int row, int col, int fg, int bg, float value);

// Writes the typed text, "Ω" and two blanks at (row, col) in bright white; a lower-case
// "m" (mega) is rewritten as "M" in the caller's text, and what follows it is dropped.
void EchoResistanceText(Screen& screen, std::string& text, int row, int col);

}  // namespace orvex
