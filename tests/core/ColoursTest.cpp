/*
 * Checks that AttributeOf packs a foreground, background and blink flag into one attribute, and
 * that ForegroundOf, BackgroundOf and Blinks read each part back.
 */
#include <gtest/gtest.h>

#include "core/Colours.h"

namespace orvex {
namespace {

TEST(AttributeOf, PacksForegroundBackgroundAndBlinkAndReadsBack) {
  struct Case {
    int fg, bg, attr;
  };
  // A foreground of kBlink or more sets 128, and the background is taken mod 8: kRed + kBlink on
  // kGreen packs as 128 + 4 + 32.
  const Case cases[] = {
      {kLightGrey, kBlack, 7},
      {kRed, kCyan, 52},
      {kLightRed, kLightGrey, 124},
      {kLightGreen + kBlink, kBlack, 138},  // 16-31 blink
      {kRed + kBlink, kGreen, 128 + 4 + 32},
      {kLightGreen, kDarkGrey, 10},  // background 8 counts as 0
      {kWhite + kBlink, kLightGrey, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fg << " on " << c.bg);
    EXPECT_EQ(AttributeOf(c.fg, c.bg), c.attr);
    EXPECT_EQ(ForegroundOf(c.attr), c.fg % kBlink);
    EXPECT_EQ(BackgroundOf(c.attr), c.bg % 8);
    EXPECT_EQ(Blinks(c.attr), c.fg >= kBlink);
  }
}

}  // namespace
}  // namespace orvex
