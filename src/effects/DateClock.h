#pragma once
// The date in words and the 12-hour clock, from the clock service's date and time texts.

#include <string>
#include <string_view>

#include "screen/Console.h"

namespace orvex {

// " January 5, 2005 " from "01-05-2005"; empty when the month is unknown.
std::string DateInWords(std::string_view date);
// " 2:05:33 PM  " from "14:05:33": 13 characters for every hour.
std::string ClockInWords(std::string_view time);

// Writes the date at (row, col) in fg on bg with ╡ before it and ╞ after it in the frame
// colours, which stay the current colours. An unknown month writes nothing.
void ShowDate(Console& console, int fg, int bg, int frameFg, int frameBg, int row, int col);

// Writes the clock at (row, col) in fg on bg; the cursor is left at (row, col).
void ShowClock(Console& console, int row, int col, int fg, int bg);

}  // namespace orvex
