/*
 * Tests the result menu reached through Dispatch: how its line is drawn, where each key leads, and
 * what refused keys do. RunMenu runs one menu entry with keys queued beforehand on the harness
 * keyboard and returns the entry Dispatch reaches next. TonesOfOneBlip measures the wrong-key tune
 * on a separate machine, so expected tone counts scale with however many tones one blip makes.
 * Further tests cover the clock drawn while the menu polls and the W and F2 keys when no problem
 * has been solved.
 */
#include <gtest/gtest.h>

#include "Harness.h"
#include "effects/DateClock.h"
#include "effects/Tunes.h"
#include "screen/Keys.h"
#include "screen/Text.h"
#include "shell/ResultMenu.h"

namespace orvex::testing {
namespace {

// Dispatch returns the next entry; the menu itself only returns after a key it accepts.
Entry RunMenu(Harness& h, Entry menu) {
  return Dispatch(menu, h.program, h.problems);
}

// The number of tones one wrong-key blip produces.
std::size_t TonesOfOneBlip() {
  // A fresh machine, so the count holds only the tones of one WrongKeyTune call.
  HeadlessMachine machine;
  Console console(machine.platform());
  WrongKeyTune(console);
  return machine.sound.tones.size();
}

TEST(ResultMenu, LinesWithHotLettersInTheSchemeColour) {
  struct Case {
    Entry menu;
    bool monochrome;
    const char* line;
    std::vector<int> hotColumns;
  };
  const Case cases[] = {
      {Entry::kResultMenu3,
       false,
       "        [R]epeat        ▌         [M]ain menu        ▌        [E]xit        ",
       {12, 38, 66}},
      {Entry::kResultMenu4,
       false,
       "    [R]epeat    ▌    [L]ast menu     ▌     [M]ain menu     ▌     [E]xit     ",
       {8, 25, 47, 69}},
      {Entry::kResultMenu3,
       true,
       "        [R]epeat        ▌         [M]ain menu        ▌        [E]xit        ",
       {12, 38, 66}},
  };
  for (const Case& c : cases) {
    Harness h;
    h.machine.display.monochrome = c.monochrome;
    if (c.monochrome) {
      // Only the monochrome case runs start-up; the colour cases keep the scheme the Harness
      // begins with, which must have hot attribute 124.
      h.Run();  // start-up chooses the colour scheme from the display
    }
    // Queued before the menu runs, so Dispatch draws the line and then returns kExit.
    h.machine.keyboard.Press("E");
    EXPECT_EQ(RunMenu(h, c.menu), Entry::kExit);
    // Attributes are foreground + 16 * background, as on the next lines: 124 is 12 + 16*7, and 15
    // is 15 on 0.
    int hot = c.monochrome ? 15 : 124;
    EXPECT_EQ(h.program.scheme.hotKeyAttribute, hot);
    // Columns 3 to 78. In "[R]epeat" the R lies at column 12: eight spaces fill columns 3-10 and
    // "[" is at 11.
    EXPECT_EQ(h.Text(25, 3, 76), c.line);
    for (int col = 3; col <= 78; ++col) {
      bool isHot = std::find(c.hotColumns.begin(), c.hotColumns.end(), col) != c.hotColumns.end();
      // Every cell that is not a hot letter is 0 + 16*7 = 112: black on grey.
      ASSERT_EQ(h.Attr(25, col), isHot ? hot : 0 + 16 * 7) << col;
    }
    // Columns 1 and 2 are left blank.
    EXPECT_EQ(h.Text(25, 1, 2), "  ");
  }
}

// R repeats the problem set in program.problem, L goes to the conversions menu, M to
// mainMenuReturn and E exits; lower case must match upper case, in both menu forms.
TEST(ResultMenu, EveryKeyInBothCasesAndBothForms) {
  struct Case {
    std::string key;
    Problem problem;
    Entry mainMenuReturn;
    Entry expected;
  };
  const Case cases[] = {
      {"R", Problem::kSuperposition, Entry::kMainMenuC, Entry::kSuperpositionRepeat},
      {"r", Problem::kMillman, Entry::kMainMenuB, Entry::kMillmanRepeat},
      {"R", Problem::kBridge, Entry::kMainMenuC, Entry::kBridgeRepeat},
      {"r", Problem::kWyeToDelta, Entry::kMainMenuB, Entry::kWyeToDeltaRepeat},
      {"R", Problem::kDeltaToWye, Entry::kMainMenuC, Entry::kDeltaToWyeRepeat},
      {"r", Problem::kTheveninNorton, Entry::kMainMenuB, Entry::kTheveninRepeat},
      {"L", Problem::kBridge, Entry::kMainMenuC, Entry::kConversionsMenu},
      {"l", Problem::kDeltaToWye, Entry::kMainMenuC, Entry::kConversionsMenu},
      {"M", Problem::kTheveninNorton, Entry::kMainMenuB, Entry::kMainMenuB},
      {"m", Problem::kWyeToDelta, Entry::kMainMenuB, Entry::kMainMenuB},
      {"M", Problem::kBridge, Entry::kMainMenuC, Entry::kMainMenuC},
      {"m", Problem::kDeltaToWye, Entry::kMainMenuC, Entry::kMainMenuC},
      {"E", Problem::kMillman, Entry::kMainMenuB, Entry::kExit},
      {"e", Problem::kSuperposition, Entry::kMainMenuC, Entry::kExit},
  };
  for (Entry menu : {Entry::kResultMenu3, Entry::kResultMenu4}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "menu " << static_cast<int>(menu) << " key " << c.key
                                        << " problem " << static_cast<int>(c.problem));
      Harness h;
      h.program.problem = c.problem;
      h.program.mainMenuReturn = c.mainMenuReturn;
      h.machine.keyboard.Press(c.key);
      EXPECT_EQ(RunMenu(h, menu), c.expected);
      // An accepted key plays no tone.
      EXPECT_TRUE(h.machine.sound.tones.empty());
    }
  }
}

// Seven refused keys are queued before "m": two extended keys, ";", "x", "1", a carriage return
// and a NUL followed by "R".
TEST(ResultMenu, OtherKeysPlayTheWrongKeyTuneAndChangeNothing) {
  for (Entry menu : {Entry::kResultMenu3, Entry::kResultMenu4}) {
    Harness h;
    h.program.problem = Problem::kBridge;
    for (const std::string& key :
         {ExtendedKey(59), ExtendedKey(72), std::string(";"), std::string("x"), std::string("1"),
          std::string("\r"), std::string(1, '\0') + "R"}) {
      h.machine.keyboard.Press(key);
    }
    // The menu line, its hot letters and the seven cells of the work hint are the only cells
    // written: refusals redraw nothing.
    int stores = 0;
    // Installed after the keys are queued but before Dispatch, so it counts only the stores the
    // menu makes.
    h.program.screen.onStore = [&](int) { ++stores; };
    h.machine.keyboard.Press("m");
    EXPECT_EQ(RunMenu(h, menu), Entry::kMainMenuB);
    // Three-item menu: 76 line cells + 3 hot letters + 7 hint cells = 86; four items give 87. Hot
    // letters are stored twice, and refusals add nothing.
    EXPECT_EQ(stores, (menu == Entry::kResultMenu3 ? 76 + 3 : 76 + 4) + 7);
    // One blip per refused key: 7 × the tones of one blip.
    EXPECT_EQ(h.machine.sound.tones.size(), 7 * TonesOfOneBlip());
  }
}

TEST(ResultMenu, ClockRunsBetweenPolls) {
  Harness h;
  h.program.TimerOn();
  // "E" arrives 2.5 s in, so the menu polls the keyboard for that long with the timer on.
  h.machine.keyboard.Press("E", 2.5);
  EXPECT_EQ(RunMenu(h, Entry::kResultMenu3), Entry::kExit);
  // The clock fills 15 cells from row 22 column 33, framed by ╡ and ╞.
  EXPECT_EQ(h.Text(22, 33, 15), "╡" + ClockInWords("14:05:35") + "╞");
}

TEST(ResultMenu, WithoutASolvedProblemWAndF2AreWrongKeysAndNoHintIsShown) {
  for (Entry menu : {Entry::kResultMenu3, Entry::kResultMenu4}) {
    Harness h;
    h.program.problem = Problem::kNone;
    // "ab" at the end of row 25 with 0x1F must survive, which shows no hint was written there.
    FastPrint(h.program.screen, "ab", 25, 79, 0x1F);
    for (const std::string& key : {std::string("W"), std::string("w"), ExtendedKey(60)}) {
      h.machine.keyboard.Press(key);
    }
    h.machine.keyboard.Press("E");
    EXPECT_EQ(RunMenu(h, menu), Entry::kExit);
    // W, w and extended key 60 each cost one blip.
    EXPECT_EQ(h.machine.sound.tones.size(), 3 * TonesOfOneBlip());
    EXPECT_EQ(h.Text(25, 79, 2), "ab");
    EXPECT_EQ(h.Attr(25, 79), 0x1F);
  }
}

}  // namespace
}  // namespace orvex::testing
