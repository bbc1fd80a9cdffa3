#pragma once
// Resistances on screen: Ω texts with a prefix from fΩ to TΩ, and the echo of a typed
// resistance into a circuit picture.

#include <string>
#include <string_view>

#include "quantities/QuantityText.h"
#include "screen/Screen.h"

namespace orvex {

// ResistanceText at (row, col) in fg on bg; the cursor stands after the text.
void ShowResistance(Screen& screen, int row, int col, int fg, int bg, float ohms,
                    int width = kResistanceTextWidth);

// The text a picture shows for a typed resistance: the entry without blanks, a lower-case
// "m" (mega) written "M" (anything after it dropped), then "Ω". Entries refuse anything
// after the unit letter, so the text always denotes the value used.
std::string ResistanceEchoText(std::string_view typed);

// Writes ResistanceEchoText and two blanks at (row, col) in bright white; the caller's text
// takes the echoed form (without the "Ω").
void EchoResistanceText(Screen& screen, std::string& text, int row, int col);

}  // namespace orvex
