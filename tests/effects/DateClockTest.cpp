/*
 * Tests DateInWords, which turns an MM-DD-YYYY string into words with a space on each side. It
 * also tests ShowDate and ShowClock, which read the date or time from a VirtualClock and write it
 * to a Console's screen in the colours given. Each check builds a fresh HeadlessMachine, so every
 * case starts from the same clock and screen.
 */
#include <gtest/gtest.h>

#include "effects/DateClock.h"
#include "platform/Headless.h"
#include "screen/Text.h"

namespace orvex {
namespace {

struct DateCase {
  const char* date;
  const char* words;
};

// A month outside 01-12, or a date not in the two-digit form, gives an empty string; the day loses
// its leading zero.
TEST(DateInWords, MonthNameDayWithoutLeadingZeroAndYear) {
  for (const DateCase& c :
       {DateCase{"01-05-2005", " January 5, 2005 "}, DateCase{"09-30-2005", " September 30, 2005 "},
        DateCase{"02-10-1999", " February 10, 1999 "},
        DateCase{"12-31-2026", " December 31, 2026 "}, DateCase{"05-09-2010", " May 9, 2010 "},
        DateCase{"13-01-2005", ""}, DateCase{"00-01-2005", ""}, DateCase{"1-5-2005", ""}}) {
    EXPECT_EQ(DateInWords(c.date), c.words) << c.date;
  }
}

// The words start at column 4, with the opening bracket just before them. The closing bracket
// therefore lands at 4 plus the length of the words: 4 + 17 = 21 for " January 5, 2005 ", and 4 +
// 20 = 24 for the September date.
TEST(ShowDate, WritesTheDateBetweenBracketsInTheirColours) {
  struct Case {
    const char* date;
    int closeColumn;
  };
  for (const Case& c : {Case{"01-05-2005", 21}, Case{"09-30-2005", 24}}) {
    SCOPED_TRACE(c.date);
    HeadlessMachine machine;
    machine.clock = VirtualClock(c.date);
    Console console(machine.platform());
    Screen& s = console.screen;
    ShowDate(console, 15, 0, 4, 0, 22, 4);
    std::string words = DateInWords(c.date);
    int length = c.closeColumn - 4;
    // The words are drawn in 15 and both brackets in 4.
    EXPECT_EQ(s.TextAt(22, 3, length + 2), "╡" + words + "╞");
    EXPECT_EQ(CellAttr(s.At(22, 3)), 4);
    EXPECT_EQ(CellAttr(s.At(22, 4)), 15);
    EXPECT_EQ(CellAttr(s.At(22, c.closeColumn - 1)), 15);
    EXPECT_EQ(CellAttr(s.At(22, c.closeColumn)), 4);
    EXPECT_EQ(s.TextAt(22, c.closeColumn + 1, 1), " ");
    // The frame colours stay current and the cursor stands after the closing bracket.
    EXPECT_EQ(s.foreground, 4);
    EXPECT_EQ(s.background, 0);
    EXPECT_EQ(s.cursor.row, 22);
    EXPECT_EQ(s.cursor.col, c.closeColumn + 1);
  }
}

// Not even the brackets are stored when DateInWords gives nothing.
TEST(ShowDate, AnUnknownMonthWritesNothing) {
  HeadlessMachine machine;
  machine.clock = VirtualClock("13-05-2005");
  Console console(machine.platform());
  int stores = 0;
  console.screen.onStore = [&](int) { ++stores; };
  ShowDate(console, 15, 0, 4, 0, 22, 4);
  EXPECT_EQ(stores, 0);
}

// Every time fills 13 cells, from column 34 to 46. A one-digit hour is padded with a trailing
// space, and both midnight and noon read as 12.
TEST(ShowClock, TwelveHourClockOfThirteenCharacters) {
  struct Case {
    double secondsAfterMidnight;
    const char* text;
  };
  const Case cases[] = {
      {0, " 12:00:00 AM "},  // midnight
      {5 * 60 + 33, " 12:05:33 AM "},
      {9 * 3600 + 15 * 60, " 9:15:00 AM  "},
      {12 * 3600, " 12:00:00 PM "},  // noon
      {13 * 3600 + 45 * 60 + 10, " 1:45:10 PM  "},
      {23 * 3600 + 59 * 60 + 59, " 11:59:59 PM "},
      {10 * 3600 + 2, " 10:00:02 AM "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    HeadlessMachine machine;
    machine.clock = VirtualClock("01-05-2005", c.secondsAfterMidnight);
    Console console(machine.platform());
    Screen& s = console.screen;
    SetColours(s, 3, 1);
    // Unlike ShowDate, ShowClock returns the cursor to its starting column and restores the
    // foreground colour set before the call.
    ShowClock(console, 22, 34, 10, 0);
    EXPECT_EQ(s.TextAt(22, 34, 13), c.text);
    EXPECT_EQ(CellAttr(s.At(22, 34)), 10);
    EXPECT_EQ(CellAttr(s.At(22, 46)), 10);
    EXPECT_EQ(s.TextAt(22, 47, 1), " ");
    EXPECT_EQ(s.cursor.row, 22);
    EXPECT_EQ(s.cursor.col, 34);
    EXPECT_EQ(s.foreground, 3);
  }
}

}  // namespace
}  // namespace orvex
