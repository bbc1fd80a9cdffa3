/*
 * Draws the voltage and current texts of QuantityText at a given cell and colour, and builds the
 * text a picture echoes for a typed source value.
 */
#include "quantities/VoltageCurrent.h"

#include "core/Cp437.h"
#include "screen/Text.h"

namespace orvex {
namespace {

// The text at (row, col) in fg on bg, ending the line as a numeric template does.
void PrintLineAt(Screen& screen, int row, int col, int fg, int bg, const std::string& text) {
  SetColours(screen, fg, bg);
  MoveCursor(screen, row, col);
  PrintLine(screen, text);
}

}  // namespace

void ShowCurrent(Screen& screen, int row, int col, int fg, int bg, float amperes, int width) {
  std::string text = CurrentText(amperes, width);
  SetColours(screen, fg, bg);
  MoveCursor(screen, row, col);
  // PrintAt rather than PrintLine leaves the line unended, so the cursor stays just after the
  // unit.
  PrintAt(screen, row, col, fg, bg, text);
}

void ShowVoltage(Screen& screen, int row, int col, int fg, int bg, float volts, int width) {
  PrintLineAt(screen, row, col, fg, bg, VoltageText(volts, width));
}

void ShowVoltageLeft(Screen& screen, int row, int col, int fg, int bg, float volts, int width) {
  PrintLineAt(screen, row, col, fg, bg, VoltageLeftText(volts, width));
}

std::string SourceEchoText(std::string_view typed) {
  std::string text;
  for (char c : typed) {
    if (c == ' ') continue;
    // Blanks are dropped and "u" becomes the code page 437 micro sign: "2 u" gives "2µV", "-5m"
    // gives "-5mV".
    text += c == 'u' || c == 'U' ? Cp437FromUtf8("µ") : std::string(1, c);
  }
  return text + "V";
}

}  // namespace orvex
