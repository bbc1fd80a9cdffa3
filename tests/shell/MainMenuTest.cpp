#include <gtest/gtest.h>

#include "Harness.h"
#include "screen/Keys.h"

namespace orvex::testing {
namespace {

TEST(MainMenu, ShowsItsTextsInTheirCellsAndColours) {
  Harness h;
  EXPECT_FALSE(h.Run());
  EXPECT_EQ(h.Text(5, 31, 19), "DC NETWORK CIRCUITS");
  EXPECT_EQ(h.Text(7, 25, 29), " [1] Thevenin-Norton Theorems");
  EXPECT_EQ(h.Text(12, 25, 21), " [6] Return to System");
  EXPECT_EQ(h.Text(14, 25, 25), "     Select Response  [_]");
  EXPECT_EQ(h.Attr(5, 31), 52);
  EXPECT_EQ(h.Text(4, 24, 33), "╒═══════════════════════════════╕");
  EXPECT_EQ(h.Text(6, 24, 1), "╞");
  EXPECT_EQ(h.Text(13, 56, 1), "╡");
  EXPECT_EQ(h.Attr(4, 24), 14 + 16 * 3);
  EXPECT_EQ(h.Text(14, 48, 1), "_");
  EXPECT_EQ(h.Attr(14, 48), 4 + 16 * 3 + 128);
  EXPECT_EQ(h.Text(24, 26, 28), "     Press <F1> for Help    ");
  EXPECT_EQ(h.Attr(24, 31), 15);
}

TEST(MainMenu, SixEndsWithAClearedScreen) {
  Harness h;
  h.machine.keyboard.Type("6");
  EXPECT_TRUE(h.Run());
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(h.Row(row), std::string(80, ' '));
  EXPECT_EQ(h.Attr(10, 10), 7);
  EXPECT_EQ(h.program.timer.state(), Timer::State::kOff);
}

TEST(MainMenu, ClockRunsOnRow22WhileTheMenuWaits) {
  Harness h;
  h.machine.keyboard.Press("x", 3.5);
  h.Run();
  EXPECT_EQ(h.Text(22, 33, 1), "╡");
  EXPECT_EQ(h.Text(22, 47, 1), "╞");
}

}  // namespace
}  // namespace orvex::testing
