/*
 * Builds the date in words and the 12-hour clock from the clock service's "mm-dd-yyyy" and
 * "hh:mm:ss" texts; ShowDate and ShowClock fetch the current text and store it into the screen in
 * the given colours.
 */
#include "effects/DateClock.h"

#include <array>

#include "core/Cp437.h"
#include "screen/NumberText.h"
#include "screen/Text.h"

namespace orvex {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {
    " January ", " February ", " March ",     " April ",   " May ",      " June ",
    " July ",    " August ",   " September ", " October ", " November ", " December ",
};

// The month name for the two month digits of a date; empty when they name no month.
std::string_view MonthName(std::string_view digits) {
  static constexpr std::array<std::string_view, 12> kDigits = {"01", "02", "03", "04", "05", "06",
                                                               "07", "08", "09", "10", "11", "12"};
  for (std::size_t i = 0; i < kDigits.size(); ++i) {
    if (digits == kDigits[i]) return kMonths[i];
  }
  return {};
}

}  // namespace

std::string DateInWords(std::string_view date) {
  // "mm-dd-yyyy"
  if (date.size() < 10) return {};
  std::string_view month = MonthName(date.substr(0, 2));
  if (month.empty()) return {};
  // Characters 3-4 are the day; the year is taken as the last four characters, whatever the text's
  // length.
  std::string_view day = date.substr(3, 2);
  // A day of "05" compares no greater than "09" and loses its leading zero; "10" and above keep
  // both digits.
  if (day <= "09") day = day.substr(1);
  return std::string(month) + std::string(day) + ", " + std::string(date.substr(date.size() - 4)) +
         " ";
}

std::string ClockInWords(std::string_view time) {
  // "hh:mm:ss"
  float hour = static_cast<float>(NumberFromText(time));
  std::string suffix = hour < 12 ? " AM " : " PM ";
  // 14 becomes 2 PM, 12 stays 12 PM and 0 becomes 12 AM.
  if (hour > 12) hour -= 12;
  if (hour == 0) hour = 12;
  // A one-digit hour gets one more blank after the suffix, so the text keeps its width for every
  // hour.
  if (hour < 10) suffix += " ";
  // The last six characters are ":mm:ss"; a shorter text is taken whole.
  std::string_view minutesAndSeconds =
      time.substr(time.size() - std::min<std::size_t>(6, time.size()));
  return NumberToText(hour) + std::string(minutesAndSeconds) + suffix;
}

void ShowDate(Console& console, int fg, int bg, int frameFg, int frameBg, int row, int col) {
  Screen& screen = console.screen;
  SetColours(screen, fg, bg);
  std::string text = DateInWords(console.platform.clock.DateText());
  if (text.empty()) return;
  FastPrint(screen, text, row, col, AttributeOf(fg, bg));
  PrintAt(screen, row, col - 1, frameFg, frameBg, "╡"_cp);
  PrintAt(screen, row, col + static_cast<int>(text.size()), frameFg, frameBg, "╞"_cp);
}

void ShowClock(Console& console, int row, int col, int fg, int bg) {
  std::string text = ClockInWords(console.platform.clock.TimeText());
  MoveCursor(console.screen, row, col);
  FastPrint(console.screen, text, row, col, AttributeOf(fg, bg));
}

}  // namespace orvex
