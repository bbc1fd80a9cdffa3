#include <gtest/gtest.h>

#include "platform/CellStyle.h"

namespace orvex {
namespace {

CellStyle Style(int foreground, int background, bool bold = false, bool blink = false) {
  CellStyle style;
  style.foreground = foreground;
  style.background = background;
  style.bold = bold;
  style.blink = blink;
  return style;
}

TEST(CellStyle, ColourRules) {
  struct Case {
    int attribute;
    int colours;
    CellStyle style;
  };
  const Case cases[] = {
      // Terminal colour numbers: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta,
      // 6 cyan, 7 white; 8-15 bright.
      {0x07, 16, Style(7, 0)},               // grey on black
      {0x1F, 16, Style(15, 4)},              // bright white on blue: a colour of its own
      {0x1F, 8, Style(7, 4, true)},          // with 8 colours, white in bold
      {0x34, 16, Style(1, 6)},               // red on cyan
      {0x62, 16, Style(2, 3)},               // green on brown
      {0x8C, 16, Style(9, 0, false, true)},  // blinking light red
      {0x89, 8, Style(4, 0, true, true)},    // blinking light blue, bold with 8 colours
      {0xF0, 8, Style(0, 7, false, true)},   // blink bit with a grey background
      {0x00, 16, Style(0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attribute);
    EXPECT_EQ(ColourStyle(c.attribute, c.colours), c.style);
  }
}

TEST(CellStyle, MonochromeRules) {
  struct Case {
    int attribute;
    bool hidden, reverse, underline, bold, blink;
  };
  const Case cases[] = {
      {0x07, false, false, false, false, false},  // normal
      {0x00, true, false, false, false, false},   // black on black
      {0x88, true, false, false, true, true},     // nothing lit but bright and blink bits
      {0x70, false, true, false, false, false},   // black on grey: reversed
      {0x01, false, false, true, false, false},   // foreground 1: underlined
      {0x09, false, false, true, true, false},    // bright underline
      {0x0F, false, false, false, true, false},   // bright
      {0x87, false, false, false, false, true},   // blinking
      {0x17, false, false, false, false, false},  // a lit foreground on any background
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attribute);
    CellStyle style = MonochromeStyle(c.attribute);
    EXPECT_EQ(style.hidden, c.hidden);
    EXPECT_EQ(style.reverse, c.reverse);
    EXPECT_EQ(style.underline, c.underline);
    EXPECT_EQ(style.bold, c.bold);
    EXPECT_EQ(style.blink, c.blink);
    EXPECT_EQ(style.foreground, -1);  // the terminal's own colours
    EXPECT_EQ(style.background, -1);
  }
}

}  // namespace
}  // namespace orvex
