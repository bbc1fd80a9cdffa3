#pragma once
// Typing component values into small fields: resistances with k and M, source values
// with p, n, u and m.

#include <string>
#include <string_view>

#include "screen/Console.h"

namespace orvex {

// Where a field ended up: the column after centring and the width without its sign.
struct FieldPlace {
  int col;
  int width;
};

// The one-line field editor. The field has `width` positions at (row, col), after the
// label when there is one; col 0 centres label and field. A negative width shows the
// caller's text in the field to edit. Returns on Enter with the field's text in `text`
// (up to its last character; blanks the user typed stay). Refused keys sound Beep.
// Waits with WaitKey: no clock event is served while the field is open.
FieldPlace EditField(Console& console, int row, int col, int width, int fg, int bg,
                     std::string_view label, std::string& text);

// Asks until the text is neither empty nor "0"; the value is in ohms (k/K kilo, m/M mega).
// A value outside the single-precision range is an overflow error: `text` holds the typed
// text and `value` keeps what it held before.
void EnterResistance(Console& console, std::string& text, int row, int col, int width, int fg,
                     int bg, float& value);

// Asks until the text (leading blanks removed) is usable; the value is in base units
// (p, n, u, m divisors; "-" and "." forms take no letter). Out-of-range values are an
// overflow error as for EnterResistance.
void EnterSourceValue(Console& console, std::string& text, int row, int col, int width, int fg,
                      int bg, float& value);

}  // namespace orvex
