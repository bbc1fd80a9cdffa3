#include "quantities/VoltageCurrent.h"

#include "screen/NumberText.h"
#include "screen/Text.h"

namespace orvex {

// Placeholders until the unit bands land.
void ShowCurrent(Screen& screen, int row, int col, int fg, int bg, float& value) {
  PrintAt(screen, row, col, fg, bg, NumberToText(value) + "A");
}

void ShowVoltage(Screen& screen, int row, int col, int fg, int bg, float& value) {
  SetColours(screen, fg, bg);
  MoveCursor(screen, row, col);
  PrintUsing(screen, "####.##V", value);
}

void ShowVoltageLeft(Screen& screen, int row, int col, int fg, int bg, float& value) {
  ShowVoltage(screen, row, col, fg, bg, value);
}

}  // namespace orvex
