/*
 * Checks the main menu with a Harness, whose simulated keyboard, clock, sound and files drive the
 * program. The tests cover the menu's texts and attributes, the screen each key selects, the tune
 * for refused keys, the three backgrounds with their transitions and the date, the clock on row
 * 22, and the C key that switches the current convention. Several tests compare against a "quiet"
 * run with no keys, so that only the rows a key may change are left out of the check. Setting
 * options.title to false skips the title screen.
 */
#include <gtest/gtest.h>

#include "Harness.h"
#include "effects/DateClock.h"
#include "effects/Tunes.h"
#include "screen/Keys.h"
#include "screen/Text.h"
#include "shell/MainMenu.h"
#include "shell/PictureFiles.h"

namespace orvex::testing {
namespace {

TEST(MainMenu, ShowsItsTextsInTheirCellsAndColours) {
  Harness h;
  // With no keys queued Run returns false, while the exit key 6 makes it return true.
  EXPECT_FALSE(h.Run());
  EXPECT_EQ(h.Text(5, 31, 19), "DC NETWORK CIRCUITS");
  EXPECT_EQ(h.Text(7, 25, 29), " [1] Thevenin-Norton Theorems");
  EXPECT_EQ(h.Text(12, 25, 21), " [6] Return to System");
  EXPECT_EQ(h.Text(14, 25, 25), "     Select Response  [_]");
  // 52 is 4 + 16 × 3, foreground 4 on background 3.
  EXPECT_EQ(h.Attr(5, 31), 52);
  EXPECT_EQ(h.Text(4, 24, 33), "╒═══════════════════════════════╕");
  EXPECT_EQ(h.Text(6, 24, 1), "╞");
  EXPECT_EQ(h.Text(13, 56, 1), "╡");
  EXPECT_EQ(h.Attr(4, 24), 14 + 16 * 3);
  EXPECT_EQ(h.Text(14, 48, 1), "_");
  // The underscore in the brackets is the same pair of colours with the blink bit 128 added.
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
  // Choosing the exit also switches the timer fully off, not just stopped.
  EXPECT_EQ(h.program.timer.state(), Timer::State::kOff);
}

TEST(MainMenu, ClockRunsOnRow22WhileTheMenuWaits) {
  Harness h;
  h.program.options.title = false;  // the key's delay counts from the menu's wait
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
  // Without the title screen, which a key typed at once would end.
  Harness quiet;
  quiet.program.options.title = false;
  quiet.Run();
  Harness h;
  h.program.options.title = false;
  h.machine.keyboard.Type("x");
  h.Run();
  // The wrong key adds exactly two tones to what the quiet run played. Row 22 is left out of the
  // row check because the clock there shows a different time.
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
  // ExtendedKey(59) and ExtendedKey(49) end in the codes of ';' and '1', and they select the same
  // screens as those keys.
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
    // 14 on 1 is set before the menu runs, so a return to 7 on 0 shows that the menu itself reset
    // the colours for that key.
    SetColours(h.program.screen, 14, 1);
    EXPECT_EQ(MainMenu(h.program, Background::kA), c.expected) << c.key;
    bool grey = h.program.screen.foreground == 7 && h.program.screen.background == 0;
    // The menu itself leaves the underscore's or the hint's colours current.
    EXPECT_EQ(grey, c.greyOnBlack) << c.key;
  }
}

TEST(MainMenu, WrongKeysPlayTheBlipAndTheMenuWaitsOn) {
  Harness h;
  HeadlessMachine reference;
  Console referenceConsole(reference.platform());
  // The tune is played once on a separate machine only to count its tones. The four refused keys
  // here (x, 7, Enter and an extended key) should then give four times that count.
  WrongKeyTune(referenceConsole);

  for (const char* key : {"x", "7", "\r"}) h.machine.keyboard.Press(key);
  h.machine.keyboard.Press(ExtendedKey(72));
  h.machine.keyboard.Press("2");
  EXPECT_EQ(MainMenu(h.program, Background::kA), Entry::kConversionsMenu);
  EXPECT_EQ(h.machine.sound.tones.size(), 4 * reference.sound.tones.size());
  EXPECT_EQ(h.Text(14, 25, 25), "     Select Response  [_]");
}

TEST(MainMenu, BackgroundsComeWithTheirTransitionsAndTheDate) {
  for (Entry entry : {Entry::kMainMenuA, Entry::kMainMenuB, Entry::kMainMenuC}) {
    SCOPED_TRACE(static_cast<int>(entry));
    Harness h;
    // 4000 bytes make 2000 character and attribute pairs, 'S' in 0x17, so the background can be
    // recognised after the transition.
    std::vector<std::uint8_t> background(4000);
    for (std::size_t i = 0; i < background.size(); i += 2) {
      background[i] = 'S';
      background[i + 1] = 0x17;
    }
    h.machine.files.files[datafile::kMenuBackground] = background;
    LoadPictures(h.program);
    std::vector<int> writes;
    h.program.screen.onStore = [&](int k) {
      // Only the first two stored cell indices are kept, which is enough to tell the three
      // transitions apart.
      if (writes.size() < 2) writes.push_back(k);
    };
    double start = h.machine.clock.Now();
    h.machine.keyboard.Press("1");
    EXPECT_EQ(Dispatch(entry, h.program, h.problems), Entry::kTheveninNorton);
    EXPECT_EQ(h.Text(1, 1, 3), "SSS");
    EXPECT_EQ(h.Attr(25, 80), 0x17);
    EXPECT_EQ(h.Text(22, 3, 19), "╡ January 5, 2005 ╞");
    EXPECT_EQ(h.Attr(22, 4), 15);
    // Column stripes from column 10, whole columns from column 80, or pairs from column 41.
    std::vector<int> expectedFirst = entry == Entry::kMainMenuA   ? std::vector<int>{9, 19}
                                     : entry == Entry::kMainMenuB ? std::vector<int>{79, 159}
                                                                  : std::vector<int>{40, 40};
    EXPECT_EQ(writes, expectedFirst);
    // Ten, twenty-seven and twenty-seven tick pauses; the first may count at once and the
    // clock starts in the middle of a tick.
    double ticks = (h.machine.clock.Now() - start) * kTicksPerSecond;
    double expectedTicks = entry == Entry::kMainMenuA ? 10 : 27;
    // The window is (expected − 2, expected + 0.01] ticks, so 10 ticks for background A passes
    // anywhere above 8 up to 10.01.
    EXPECT_GT(ticks, expectedTicks - 2);
    EXPECT_LE(ticks, expectedTicks + 0.01);
  }
}

TEST(MainMenu, ClockTicksOnceASecondBesideTheDate) {
  Harness h;
  h.program.options.title = false;  // the key's delay counts from the menu's wait
  std::vector<std::string> clocks;
  std::string timeOfLast;  // the time of day when the clock was last written
  h.program.screen.onStore = [&](int k) {
    // The last cell of the clock text, written after both brackets.
    if (k == CellIndex(22, 46) && h.Text(22, 47, 1) == "╞") {
      clocks.push_back(h.Text(22, 33, 15));
      timeOfLast = h.machine.clock.TimeText();
    }
  };
  h.machine.keyboard.Press("x", 3.5);
  EXPECT_FALSE(h.Run());
  ASSERT_EQ(clocks.size(), 3u);
  std::string last = clocks.back();
  // The 19-cell date, 11 blanks and the 15-cell bracketed clock fill the 45 cells from column 3 to
  // column 47.
  EXPECT_EQ(h.Text(22, 3, 45), "╡ January 5, 2005 ╞" + std::string(11, ' ') + last);
  EXPECT_EQ(last, "╡" + ClockInWords(timeOfLast) + "╞");
  EXPECT_NE(clocks[0], clocks[1]);
  EXPECT_NE(clocks[1], clocks[2]);
}

}  // namespace
}  // namespace orvex::testing

namespace orvex::testing {
namespace {

// The line under the menu box that names the current convention, and its colours.
void ExpectConventionLine(const Harness& h, const std::string& text) {
  // The line is centred in the 33-cell box from column 24 to 56. The 24-character electron-flow
  // text gives 24 + (33 − 24)/2 = 28, with 4 blanks before it and 57 − 28 − 24 = 5 after.
  const int col = 24 + (33 - static_cast<int>(text.size())) / 2;
  EXPECT_EQ(h.Text(17, 24, 33),
            std::string(static_cast<std::size_t>(col - 24), ' ') + text +
                std::string(static_cast<std::size_t>(57 - col) - text.size(), ' '));
  // Only the key letter and its two following cells are in colour 11. The words from col + 3 and
  // the padding are in 15, both on background 1.
  EXPECT_EQ(h.Attr(17, col), AttributeOf(11, 1));      // the key
  EXPECT_EQ(h.Attr(17, col + 3), AttributeOf(15, 1));  // the words
  EXPECT_EQ(h.Attr(17, 24), AttributeOf(15, 1));
}

const std::string kElectronFlow = "C  Arrows: electron flow";
const std::string kConventional = "C  Arrows: conventional current";

TEST(MainMenu, TheStartOptionChoosesTheConventionTheMenuNames) {
  for (bool conventional : {false, true}) {
    // The start option alone sets the convention before any key is read.
    Harness h({.title = false, .conventional = conventional});
    h.Run();
    EXPECT_EQ(h.program.convention,
              conventional ? CurrentConvention::kConventional : CurrentConvention::kElectronFlow);
    ExpectConventionLine(h, conventional ? kConventional : kElectronFlow);
  }
}

TEST(MainMenu, CSwitchesTheConventionAndChangesOnlyItsLine) {
  struct Case {
    std::vector<std::string> keys;
    CurrentConvention expected;
  };
  const Case cases[] = {
      {{"c"}, CurrentConvention::kConventional},
      {{"C", "c"}, CurrentConvention::kElectronFlow},
      {{"C", "C", "C"}, CurrentConvention::kConventional},
      {{ExtendedKey(67)}, CurrentConvention::kElectronFlow},  // F9 ends in the code of "C"
  };
  Harness quiet;
  quiet.program.options.title = false;
  quiet.Run();
  for (const Case& c : cases) {
    Harness h;
    h.program.options.title = false;
    for (const std::string& key : c.keys) h.machine.keyboard.Press(key);
    h.Run();
    EXPECT_EQ(h.program.convention, c.expected) << c.keys.size();
    ExpectConventionLine(
        h, c.expected == CurrentConvention::kConventional ? kConventional : kElectronFlow);
    for (int row = 1; row <= 25; ++row) {
      if (row != 17 && row != 22) {
        EXPECT_EQ(h.Row(row), quiet.Row(row)) << row;
      }
    }
    // A two-byte extended first key, like F9 here, is refused, which adds tones, while 'c' and 'C'
    // toggle the convention without a tune.
    const bool refused = c.keys.front().size() == 2;
    EXPECT_EQ(h.machine.sound.tones.size() > quiet.machine.sound.tones.size(), refused);
  }
}

TEST(MainMenu, TheConventionStaysWhenTheMenuComesBack) {
  Harness h;
  h.program.options.title = false;
  // A lowercase c switches the convention just as C does.
  h.machine.keyboard.Type("c");
  h.machine.keyboard.Press(ExtendedKey(59));  // the help page draws the menu again
  h.machine.keyboard.Type("x");
  h.Run();
  EXPECT_EQ(h.program.convention, CurrentConvention::kConventional);
  ExpectConventionLine(h, kConventional);
}

}  // namespace
}  // namespace orvex::testing
