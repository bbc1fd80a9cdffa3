#pragma once
// Voltages and currents on screen with a unit prefix chosen by magnitude, the sign kept.
// The texts are those of QuantityText; the caller's value is never changed.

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

}  // namespace orvex
