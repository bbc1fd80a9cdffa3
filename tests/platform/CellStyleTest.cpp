#include <gtest/gtest.h>

#include "platform/CellStyle.h"

namespace orvex {
namespace {

CellStyle Style(short pair, bool bold = false, bool blink = false) {
  CellStyle style;
  style.pair = pair;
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
      {0x07, 16, Style(7)},                // grey on black
      {0x1F, 16, Style(15 + 16)},          // bright white on blue: a colour of its own
      {0x1F, 8, Style(7 + 8, true)},       // with 8 colours, white in bold
      {0x34, 16, Style(4 + 3 * 16)},       // red on cyan
      {0x8C, 16, Style(12, false, true)},  // blinking light red
      {0xF0, 8, Style(0 + 7 * 8, false, true)},
      {0x00, 16, Style(0)},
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
    EXPECT_EQ(style.pair, 0);
  }
}

}  // namespace
}  // namespace orvex
