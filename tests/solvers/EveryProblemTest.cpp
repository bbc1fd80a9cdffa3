// What every problem screen does alike, run for each problem from one table: the hand-over
// to the result menu, the help page and the way back into data entry, repeat, the result
// menu's routes and the exit.

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Harness.h"
#include "PageLibrary.h"
#include "screen/Keys.h"
#include "shell/PictureFiles.h"
#include "solvers/SolverScenario.h"

namespace orvex::testing {
namespace {

// A run of cells on one row.
struct Slot {
  int row;
  int col;
  int length;
};

struct EveryProblem {
  const char* name;
  std::string open;       // main-menu keys up to the prompt that offers the help page
  std::string start;      // the key at that prompt that starts data entry
  std::string afterHelp;  // keys that close the help page and reach the first field
  Entry helpReturn;       // where the flow goes when the help page closes
  int picturePage;
  int helpPage;
  std::vector<std::string> values;  // one accepted entry per field, in the order asked
  std::string finish;               // keys after the last field up to the result menu
  Slot firstField;                  // where the first field's text goes
  Problem problem;
  Entry mainMenuReturn;
  Entry resultMenu;
  Entry repeat;
  int savedRows;          // of the solved screen, kept for the worked pages and help
  bool helpPromptStays;   // row 25 keeps the help page's cells until data entry
  bool repeatWipesRow25;  // else the result menu line stays while the fields are asked
  Timer::State clockInEntryAfterHelp;
  std::vector<Slot> results;  // what a repeat leaves of the previous run until overwritten
};

const std::vector<EveryProblem>& Problems() {
  static const std::vector<EveryProblem> kProblems = {
      {"Thevenin-Norton",
       "1",
       "1",
       " 1",
       Entry::kTheveninPolarity,
       page::kTheveninNorton,
       page::kHelpPolarity,
       {"1k", "1k", "1k", "10", "5"},
       "t",
       {12, 67, 4},
       Problem::kTheveninNorton,
       Entry::kMainMenuB,
       Entry::kResultMenu3,
       Entry::kTheveninRepeat,
       24,
       false,
       true,
       // The clock stands still from the help page until the solution is shown.
       Timer::State::kStopped,
       {{7, 10, 8},
        {7, 28, 8},
        {10, 24, 8},
        {5, 14, 1},
        {5, 32, 1},
        {9, 21, 1},
        {18, 6, 9},
        {17, 15, 9},
        {19, 33, 9}}},
      {"delta to wye",
       "21",
       " ",
       " ",
       Entry::kDeltaToWyeInput,
       page::kDeltaWye,
       page::kHelpDeltaToWye,
       {"10", "20", "30"},
       "",
       {10, 48, 4},
       Problem::kDeltaToWye,
       Entry::kMainMenuC,
       Entry::kResultMenu4,
       Entry::kDeltaToWyeRepeat,
       24,
       true,
       false,
       Timer::State::kOn,
       {{16, 41, 9}, {17, 41, 9}, {18, 41, 9}, {8, 54, 9}, {8, 64, 9}, {12, 59, 9}}},
      {"wye to delta",
       "22",
       " ",
       " ",
       Entry::kWyeToDeltaInput,
       page::kDeltaWye,
       page::kHelpWyeToDelta,
       {"1k", "2k", "3k"},
       "",
       {10, 48, 4},
       Problem::kWyeToDelta,
       Entry::kMainMenuB,
       Entry::kResultMenu4,
       Entry::kWyeToDeltaRepeat,
       24,
       true,
       false,
       Timer::State::kOn,
       {{16, 42, 9}, {17, 42, 9}, {18, 42, 9}, {8, 12, 9}, {12, 4, 9}, {12, 19, 9}}},
      {"bridge",
       "3",
       " ",
       " ",
       Entry::kBridgeDataEntry,
       page::kBridge,
       page::kHelpBridge,
       {"12", "1k", "2k", "2k", "1k", "500"},
       "",
       {5, 71, 4},
       Problem::kBridge,
       Entry::kMainMenuC,
       Entry::kResultMenu3,
       Entry::kBridgeRepeat,
       25,
       true,
       true,
       Timer::State::kOn,
       {{9, 55, 14}, {10, 55, 15}}},
      {"Millman",
       "4",
       " ",
       " ",
       Entry::kMillmanDataEntry,
       page::kMillman,
       page::kHelpMillman,
       {"10", "0", "0", "1k", "1k", "1k"},
       "",
       {5, 66, 4},
       Problem::kMillman,
       Entry::kMainMenuB,
       Entry::kResultMenu3,
       Entry::kMillmanRepeat,
       25,
       true,
       false,
       Timer::State::kOn,
       {{11, 51, 17}, {12, 51, 18}, {12, 32, 9}, {13, 21, 4}, {7, 36, 1}, {18, 36, 1}}},
      {"superposition",
       "5",
       " ",
       " ",
       Entry::kSuperpositionDataEntry,
       page::kSuperposition,
       page::kHelpSuperposition,
       {"12", "6", "1k", "2k"},
       "",
       {8, 70, 4},
       Problem::kSuperposition,
       Entry::kMainMenuC,
       Entry::kResultMenu3,
       Entry::kSuperpositionRepeat,
       25,
       true,
       false,
       Timer::State::kOn,
       {{9, 16, 8}, {8, 18, 1}, {10, 18, 1}, {16, 43, 28}}},
  };
  return kProblems;
}

const std::string kHelpKeys[] = {ExtendedKey(59), ";"};

void InstallPages(Harness& h, const EveryProblem& c) {
  PageLibrary()
      .Picture(c.picturePage, kPictureCell)
      .Picture(c.helpPage, kHelpCell)
      .Install(h.machine);
}

// From the main menu to the result menu with the problem's values.
std::string SolveKeys(const EveryProblem& c) {
  std::string keys = c.open + c.start;
  for (const std::string& value : c.values) keys += value + "\r";
  return keys + c.finish;
}

// The start of each result menu's line on row 25, from column 3.
std::string MenuLineStart(Entry menu) {
  return menu == Entry::kResultMenu3 ? "        [R]epeat" : "    [R]epeat    ";
}

// Runs the whole program, or from `first` on, until the flow reaches one of `stops`;
// nothing when the script ends first.
std::optional<Entry> RunUntilOneOf(Harness& h, std::span<const Entry> stops,
                                   std::optional<Entry> first = std::nullopt) {
  try {
    return first ? RunFrom(h.program, h.problems, *first, stops)
                 : RunProgram(h.program, h.problems, stops);
  } catch (const ScriptEnded&) {
    return std::nullopt;
  }
}

std::vector<CellWord> SlotCells(const Harness& h, const Slot& slot) {
  std::vector<CellWord> cells;
  for (int col = slot.col; col < slot.col + slot.length; ++col) {
    cells.push_back(h.program.screen.At(slot.row, col));
  }
  return cells;
}

// Rows 1-24 but for the clock, and the result menu's line on row 25, are alike.
void ExpectSameResultScreen(const Harness& a, const Harness& b) {
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= kCols; ++col) {
      if (row == 22 && col >= 33 && col <= 47) continue;  // the clock
      if (row == 25 && (col < 3 || col > 78)) continue;   // beside the menu line
      ASSERT_EQ(a.program.screen.At(row, col), b.program.screen.At(row, col))
          << "cell " << row << "," << col << "\n"
          << a.Row(row) << "\n"
          << b.Row(row);
    }
  }
}

TEST(EveryProblem, SolvedScreenIsSavedAndHandedToItsResultMenu) {
  for (const EveryProblem& c : Problems()) {
    SCOPED_TRACE(c.name);
    Harness h;
    InstallPages(h, c);
    h.machine.keyboard.Type(SolveKeys(c));
    const Entry menu[] = {c.resultMenu};
    ASSERT_EQ(RunUntilOneOf(h, menu), c.resultMenu);
    EXPECT_EQ(h.program.problem, c.problem);
    EXPECT_EQ(h.program.mainMenuReturn, c.mainMenuReturn);
    EXPECT_EQ(h.program.timer.state(), Timer::State::kOn);
    const std::vector<CellWord> saved(h.program.saveBuffer.begin(),
                                      h.program.saveBuffer.begin() + c.savedRows * kCols);
    EXPECT_EQ(saved, Cells(h, 1, c.savedRows));

    EXPECT_FALSE(h.RunFrom(c.resultMenu));  // waits for the menu's key
    EXPECT_EQ(h.Text(25, 3, 16), MenuLineStart(c.resultMenu));
  }
}

// F1 or ";" at the problem's prompt: the help page with the clock stopped; a key brings the
// screen back as it was, and the problem then solves as without the page.
TEST(EveryProblem, HelpPageComesBackToDataEntry) {
  for (const EveryProblem& c : Problems()) {
    for (const std::string& helpKey : kHelpKeys) {
      SCOPED_TRACE(std::string(c.name) + (helpKey == ";" ? " ;" : " F1"));
      Harness onPage;
      InstallPages(onPage, c);
      onPage.machine.keyboard.Type(c.open);
      onPage.machine.keyboard.Press(helpKey);
      onPage.Run();
      EXPECT_EQ(onPage.program.screen.At(1, 1), kHelpCell);
      EXPECT_EQ(onPage.program.screen.At(24, 80), kHelpCell);
      EXPECT_EQ(onPage.Text(25, 26, 29), "Press any key to continue ...");
      EXPECT_EQ(onPage.program.timer.state(), Timer::State::kStopped);

      Harness before;
      InstallPages(before, c);
      RunWithKeys(before, c.open);
      Harness back;
      InstallPages(back, c);
      back.machine.keyboard.Type(c.open);
      back.machine.keyboard.Press(helpKey);
      back.machine.keyboard.Type(" ");
      const Entry stop[] = {c.helpReturn};
      EXPECT_EQ(RunUntilOneOf(back, stop), c.helpReturn);
      EXPECT_EQ(Cells(back, 1, 24), Cells(before, 1, 24));
      if (c.helpPromptStays) {
        EXPECT_EQ(back.Text(25, 1, 25), Repeated("?", 25));
        EXPECT_EQ(back.Text(25, 26, 29), "Press any key to continue ...");
      }

      Harness plain;
      InstallPages(plain, c);
      RunWithKeys(plain, SolveKeys(c));
      Harness solved;
      InstallPages(solved, c);
      solved.machine.keyboard.Type(c.open);
      solved.machine.keyboard.Press(helpKey);
      solved.machine.keyboard.Type(c.afterHelp);
      RunWithKeys(solved, SolveKeys(c).substr(c.open.size() + c.start.size()));
      ExpectSameResultScreen(solved, plain);
      EXPECT_EQ(solved.program.timer.state(), Timer::State::kOn);
    }
  }
}

// After the help page the first field opens under the red double line, the key prompt
// wiped; the clock runs again there, except where it waits for the solution.
TEST(EveryProblem, DataEntryAfterHelp) {
  for (const EveryProblem& c : Problems()) {
    SCOPED_TRACE(c.name);
    Harness h;
    InstallPages(h, c);
    h.machine.keyboard.Type(c.open);
    h.machine.keyboard.Press(ExtendedKey(59));
    RunWithKeys(h, c.afterHelp);  // stops in the first field
    EXPECT_EQ(h.program.timer.state(), c.clockInEntryAfterHelp);
    EXPECT_EQ(h.Text(25, 26, 29), std::string(29, ' '));
    EXPECT_EQ(h.Text(24, 28, 25), Repeated("═", 25));
    const Slot& field = c.firstField;
    EXPECT_EQ(h.Text(field.row, field.col - 1, field.length + 2), "►    ◄");
  }
}

// R at the result menu: the previous run's results stay on the screen while the fields are
// asked again.
TEST(EveryProblem, RepeatKeepsThePreviousRunUntilOverwritten) {
  for (const EveryProblem& c : Problems()) {
    SCOPED_TRACE(c.name);
    Harness solved;
    InstallPages(solved, c);
    RunWithKeys(solved, SolveKeys(c));
    Harness h;
    InstallPages(h, c);
    RunWithKeys(h, SolveKeys(c) + "r" + (c.problem == Problem::kTheveninNorton ? "1" : ""));
    for (const Slot& slot : c.results) {
      EXPECT_EQ(SlotCells(h, slot), SlotCells(solved, slot)) << slot.row << "," << slot.col;
    }
    if (c.repeatWipesRow25) {
      EXPECT_EQ(h.Row(25), std::string(kCols, ' '));
      EXPECT_EQ(h.Attr(25, 1), 7);
    } else {
      EXPECT_EQ(h.Text(25, 3, 16), MenuLineStart(c.resultMenu));
    }
  }
}

TEST(EveryProblem, ResultMenuRoutes) {
  for (const EveryProblem& c : Problems()) {
    const bool thevenin = c.problem == Problem::kTheveninNorton;
    struct Case {
      std::string key;
      std::optional<Entry> reached;
    };
    const Case cases[] = {
        {"R", c.repeat},
        {"m", c.mainMenuReturn},
        {"L", Entry::kConversionsMenu},
        {"T", thevenin ? std::optional(Entry::kTheveninPanel) : std::nullopt},
        {"n", thevenin ? std::optional(Entry::kNortonPanel) : std::nullopt},
        {"x", std::nullopt},  // refused: the menu waits on
    };
    for (const Case& route : cases) {
      SCOPED_TRACE(std::string(c.name) + " " + route.key);
      Harness h;
      h.machine.keyboard.Type(SolveKeys(c) + route.key);
      const Entry menu[] = {c.resultMenu};
      ASSERT_EQ(RunUntilOneOf(h, menu), c.resultMenu);
      const Entry stops[] = {c.repeat,
                             Entry::kMainMenuB,
                             Entry::kMainMenuC,
                             Entry::kConversionsMenu,
                             Entry::kTheveninPanel,
                             Entry::kNortonPanel};
      EXPECT_EQ(RunUntilOneOf(h, stops, c.resultMenu), route.reached);
    }
  }
}

TEST(EveryProblem, ExitEndsTheProgram) {
  for (const EveryProblem& c : Problems()) {
    SCOPED_TRACE(c.name);
    Harness h;
    h.machine.keyboard.Type(SolveKeys(c) + "e");
    EXPECT_TRUE(h.Run());
    EXPECT_EQ(h.Row(10), std::string(kCols, ' '));
    EXPECT_EQ(h.Row(16), std::string(kCols, ' '));
  }
}

}  // namespace
}  // namespace orvex::testing
