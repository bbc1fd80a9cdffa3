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

// The two kinds of value field and the unit letters each takes after its number.
enum class FieldKind {
  kResistance,  // ohms; k or K kilo, M or m mega
  kSource,      // volts; m or M milli, u or U micro, n or N nano, p or P pico
};

// What a field's text amounts to. A text is accepted when, blanks aside, it is a number (an
// optional sign, digits with at most one point, an optional exponent of E or D, an optional
// sign and digits) followed by at most one unit letter of the field's kind.
struct EntryCheck {
  bool accepted = false;
  double value = 0;    // in ohms or volts, before rounding to single precision
  std::string text;    // the entry kept for the picture: blanks removed, a source's letter
                       // in lower case
  std::string reason;  // one line saying why a text was refused; empty for the silent
                       // refusals (nothing typed, or a resistance of exactly "0")
};

EntryCheck CheckEntry(std::string_view typed, FieldKind kind);

// Asks until CheckEntry accepts the text; the value is in ohms. A negative width opens the
// field pre-filled with `text` (a repeat keeping the previous entry): Enter keeps it, Esc
// clears it. A refusal with a reason sounds Beep and shows the reason on row 25 until the
// next key, which brings back what the row held; the field opens again empty. A value outside the
// single-precision range is an overflow error: `text` holds the entry and `value` keeps what it
// held before.
void EnterResistance(Console& console, std::string& text, int row, int col, int width, int fg,
                     int bg, float& value);

// As EnterResistance for a source value in volts: "-5m" is -0.005, ".5" is 0.5.
void EnterSourceValue(Console& console, std::string& text, int row, int col, int width, int fg,
                      int bg, float& value);

}  // namespace orvex
