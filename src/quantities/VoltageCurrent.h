#pragma once
// Voltages and currents on screen with a unit prefix chosen by magnitude. Each routine
// rescales the caller's variable in place into the band it chose (0.0047 A becomes 4.7
// for "mA"): callers that need the base unit again show a copy.

#include "screen/Screen.h"

namespace orvex {

// The usual width of a ShowCurrent text: six characters of number and a two-letter unit.
inline constexpr int kCurrentTextWidth = 8;

// The first six characters of the number's text (never fewer than its integer part, and
// an exponent form whole), then "nA", "µA", "mA" or "A".
void ShowCurrent(Screen& screen, int row, int col, int fg, int bg, float& value);

// Through an eight-character template ending in "nV", "µV", "mV" or "V"; then a new row.
void ShowVoltage(Screen& screen, int row, int col, int fg, int bg, float& value);

// As ShowVoltage, but volts keep the number starting at col, padded with blanks.
void ShowVoltageLeft(Screen& screen, int row, int col, int fg, int bg, float& value);

}  // namespace orvex
