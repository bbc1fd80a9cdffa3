#include <gtest/gtest.h>

#include "Harness.h"
#include "screen/Keys.h"
#include "screen/Text.h"
#include "shell/MainMenu.h"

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

namespace orvex::testing {
namespace {

TEST(MainMenu, AWrongKeyPlaysTheTuneAndChangesNothing) {
  Harness quiet;
  quiet.Run();
  Harness h;
  h.machine.keyboard.Type("x");
  h.Run();
  EXPECT_EQ(h.machine.sound.tones.size(), quiet.machine.sound.tones.size() + 2);
  for (int row = 1; row <= 25; ++row) {
    if (row != 22) {
      EXPECT_EQ(h.Row(row), quiet.Row(row)) << row;
    }
  }
}

TEST(MainMenu, KeysSelectTheirScreensAndSetColoursWhereTheyShould) {
  struct Case {
    std::string key;
    Entry expected;
    bool greyOnBlack;
  };
  const Case cases[] = {
      {";", Entry::kHelpMainMenu, false},
      {ExtendedKey(59), Entry::kHelpMainMenu, false},
      {"1", Entry::kTheveninNorton, false},
      {ExtendedKey(49), Entry::kTheveninNorton, false},  // Alt+N
      {"2", Entry::kConversionsMenu, false},
      {"3", Entry::kBridge, true},
      {"4", Entry::kMillman, true},
      {"5", Entry::kSuperposition, true},
      {"6", Entry::kExit, true},
  };
  for (const auto& c : cases) {
    Harness h;
    h.machine.keyboard.Press(c.key);
    SetColours(h.program.screen, 14, 1);
    EXPECT_EQ(MainMenu(h.program, Background::kA), c.expected) << c.key;
    bool grey = h.program.screen.foreground == 7 && h.program.screen.background == 0;
    // The menu itself leaves the underscore's or the hint's colours current.
    EXPECT_EQ(grey, c.greyOnBlack) << c.key;
  }
}

}  // namespace
}  // namespace orvex::testing
