#pragma once
// Texts of currents, voltages and resistances with a unit prefix chosen by magnitude, for a
// slot of a given width. The screen routines print exactly these texts, and anything that
// prints results without a screen uses them too, so a quantity reads the same everywhere.
// Texts are code page 437 bytes ("µ" is 230, "Ω" 234), one byte per cell.
//
// The prefix is chosen on the magnitude and the sign is kept. Magnitudes from 10^-15 to
// 10^15 get a plain number with a prefix from f to T and keep at least three significant
// digits; only values outside that span fall back to an exponent form ("1.2E-20A"). No
// text is ever longer than the width it is given.

#include <string>
#include <string_view>

#include "core/MarkerWords.h"

namespace orvex {

// The widths the texts have for ordinary values, which are also the usual slot widths.
inline constexpr int kCurrentTextWidth = 8;
inline constexpr int kVoltageTextWidth = 8;
inline constexpr int kVoltageLeftTextWidth = 9;
inline constexpr int kResistanceTextWidth = 9;

// The narrowest slot any of these texts fits in; a narrower width is an illegal call.
inline constexpr int kNarrowestSlot = 8;

// A blank or "-", the number's plain text cut to six characters (" 4.7mA", " 1.234mA",
// "-.9995µA"), then the unit: fA, pA, nA, µA, mA, A, kA, MA, GA, TA.
std::string CurrentText(float amperes, int width = kCurrentTextWidth);

// The number with two decimals and the unit, right-aligned in eight characters
// ("500.00mV", "  12.00V", "1234.50V"); negative values take the room they need.
std::string VoltageText(float volts, int width = kVoltageTextWidth);

// As VoltageText below one volt; from one volt up the number starts in the first column and
// blanks pad the text to nine characters ("5.00V    ", "10.00kV  "), four-digit volts
// excepted ("2500.00V").
std::string VoltageLeftText(float volts, int width = kVoltageLeftTextWidth);

// Nine characters with the point in the fifth (whole ohms, "   5.000Ω") or in the fourth
// ("  4.700kΩ", "500.000mΩ"); digits are cut, never rounded. Ohms with a fraction are
// shorter ("   4.7Ω").
std::string ResistanceText(float ohms, int width = kResistanceTextWidth);

// The marker (core/MarkerWords.h) padded with blanks to the slot width; a marker wider than the
// slot is an illegal call.
std::string MarkerText(std::string_view marker, int width);

}  // namespace orvex
