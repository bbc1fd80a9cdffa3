#pragma once
// Voltages and currents on screen with a unit prefix chosen by magnitude, the sign kept.
// The texts are those of QuantityText; the caller's value is never changed.

#include <string>
#include <string_view>

#include "quantities/QuantityText.h"
#include "screen/Screen.h"

namespace orvex {

// CurrentText at (row, col) in fg on bg; the cursor stands after the unit.
void ShowCurrent(Screen& screen, int row, int col, int fg, int bg, float amperes,
                 int width = kCurrentTextWidth);

// VoltageText at (row, col) in fg on bg; then the cursor goes to column 1 of the next row.
void ShowVoltage(Screen& screen, int row, int col, int fg, int bg, float volts,
                 int width = kVoltageTextWidth);

// VoltageLeftText, as ShowVoltage.
void ShowVoltageLeft(Screen& screen, int row, int col, int fg, int bg, float volts,
                     int width = kVoltageLeftTextWidth);

// The text a picture shows for a typed source value: the entry as the entry routine hands it
// back (no blanks, the unit letter in lower case), "u" written "µ", then "V". Entries refuse
// anything after the unit letter, so the text always denotes the value used.
std::string SourceEchoText(std::string_view typed);

}  // namespace orvex
