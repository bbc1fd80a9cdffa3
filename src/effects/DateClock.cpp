#include "effects/DateClock.h"

#include "screen/Text.h"

namespace orvex {

// Placeholders until the date and clock texts land.
std::string DateInWords(std::string_view date) {
  return " " + std::string(date) + " ";
}
std::string ClockInWords(std::string_view time) {
  return " " + std::string(time) + "    ";
}

void ShowDate(Console& console, int fg, int bg, int, int, int row, int col) {
  FastPrint(console.screen, DateInWords(console.platform.clock.DateText()), row, col, fg + 16 * bg);
}

void ShowClock(Console& console, int row, int col, int fg, int bg) {
  MoveCursor(console.screen, row, col);
  FastPrint(console.screen, ClockInWords(console.platform.clock.TimeText()), row, col,
            fg + 16 * bg);
}

}  // namespace orvex
