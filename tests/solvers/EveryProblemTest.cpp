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
#include "solvers/PropertyCases.h"
#include "solvers/PropertyInputs.h"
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
  std::vector<std::string> others;  // another accepted entry per field, giving other results
  std::string finish;               // keys after the last field up to the result menu
  std::vector<Slot> fields;         // where each field's text goes
  std::vector<int> limitedSources;  // the fields that ask again above 600 V
  std::string repeatStart;          // keys after "R" up to the first field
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

const std::vector<EveryProblem>& AllProblems() {
  static const std::vector<EveryProblem> kProblems = {
      {.name = "Thevenin-Norton",
       .open = "1",
       // Not the first case, so that Enter keeping it on a repeat is told from case 1.
       .start = "2",
       .afterHelp = " 2",
       .helpReturn = Entry::kTheveninPolarity,
       .picturePage = page::kTheveninNorton,
       .helpPage = page::kHelpPolarity,
       .values = {"1k", "1k", "1k", "10", "5"},
       .others = {"2k", "470", "4.7k", "-3", "12m"},
       .finish = "t",
       .fields = {{12, 67, 4}, {13, 67, 4}, {14, 67, 4}, {15, 67, 4}, {16, 67, 4}},
       .limitedSources = {3, 4},
       .repeatStart = "\r",  // Enter keeps the last polarity case
       .problem = Problem::kTheveninNorton,
       .mainMenuReturn = Entry::kMainMenuB,
       .resultMenu = Entry::kResultMenu3,
       .repeat = Entry::kTheveninRepeat,
       .savedRows = 24,
       .helpPromptStays = false,
       .repeatWipesRow25 = true,
       // The clock stands still from the help page until the solution is shown.
       .clockInEntryAfterHelp = Timer::State::kStopped,
       .results = {{7, 10, 8},
                   {7, 28, 8},
                   {10, 24, 8},
                   {5, 14, 1},
                   {5, 32, 1},
                   {9, 21, 1},
                   {18, 6, 9},
                   {17, 15, 9},
                   {19, 33, 9}}},
      {.name = "delta to wye",
       .open = "21",
       .start = " ",
       .afterHelp = " ",
       .helpReturn = Entry::kDeltaToWyeInput,
       .picturePage = page::kDeltaWye,
       .helpPage = page::kHelpDeltaToWye,
       .values = {"10", "20", "30"},
       .others = {"1k", "5", "2m"},
       .finish = "",
       .fields = {{10, 48, 4}, {11, 48, 4}, {12, 48, 4}},
       .limitedSources = {},
       .repeatStart = "",
       .problem = Problem::kDeltaToWye,
       .mainMenuReturn = Entry::kMainMenuC,
       .resultMenu = Entry::kResultMenu4,
       .repeat = Entry::kDeltaToWyeRepeat,
       .savedRows = 24,
       .helpPromptStays = true,
       .repeatWipesRow25 = false,
       .clockInEntryAfterHelp = Timer::State::kOn,
       .results = {{16, 41, 9}, {17, 41, 9}, {18, 41, 9}, {8, 54, 9}, {8, 64, 9}, {12, 59, 9}}},
      {.name = "wye to delta",
       .open = "22",
       .start = " ",
       .afterHelp = " ",
       .helpReturn = Entry::kWyeToDeltaInput,
       .picturePage = page::kDeltaWye,
       .helpPage = page::kHelpWyeToDelta,
       .values = {"1k", "2k", "3k"},
       .others = {"47", "1m", "9"},
       .finish = "",
       .fields = {{10, 48, 4}, {11, 48, 4}, {12, 48, 4}},
       .limitedSources = {},
       .repeatStart = "",
       .problem = Problem::kWyeToDelta,
       .mainMenuReturn = Entry::kMainMenuB,
       .resultMenu = Entry::kResultMenu4,
       .repeat = Entry::kWyeToDeltaRepeat,
       .savedRows = 24,
       .helpPromptStays = true,
       .repeatWipesRow25 = false,
       .clockInEntryAfterHelp = Timer::State::kOn,
       .results = {{16, 42, 9}, {17, 42, 9}, {18, 42, 9}, {8, 12, 9}, {12, 4, 9}, {12, 19, 9}}},
      {.name = "bridge",
       .open = "3",
       .start = " ",
       .afterHelp = " ",
       .helpReturn = Entry::kBridgeDataEntry,
       .picturePage = page::kBridge,
       .helpPage = page::kHelpBridge,
       .values = {"12", "1k", "2k", "2k", "1k", "500"},
       .others = {"-5", "3k", "220", "1m", "5", "2k"},
       .finish = "",
       // The five resistances are asked one after the other in the same field.
       .fields = {{5, 71, 4}, {7, 66, 4}, {7, 66, 4}, {7, 66, 4}, {7, 66, 4}, {7, 66, 4}},
       .limitedSources = {0},
       .repeatStart = "",
       .problem = Problem::kBridge,
       .mainMenuReturn = Entry::kMainMenuC,
       .resultMenu = Entry::kResultMenu3,
       .repeat = Entry::kBridgeRepeat,
       .savedRows = 25,
       .helpPromptStays = true,
       .repeatWipesRow25 = true,
       .clockInEntryAfterHelp = Timer::State::kOn,
       .results = {{9, 55, 14}, {10, 55, 15}}},
      {.name = "Millman",
       .open = "4",
       .start = " ",
       .afterHelp = " ",
       .helpReturn = Entry::kMillmanDataEntry,
       .picturePage = page::kMillman,
       .helpPage = page::kHelpMillman,
       .values = {"10", "0", "0", "1k", "1k", "1k"},
       .others = {"-2", "7", "50m", "220", "3.3k", "1m"},
       .finish = "",
       // The three sources are asked one after the other in the same field.
       .fields = {{5, 66, 4}, {5, 66, 4}, {5, 66, 4}, {7, 66, 4}, {8, 66, 4}, {9, 66, 4}},
       .limitedSources = {},
       .repeatStart = "",
       .problem = Problem::kMillman,
       .mainMenuReturn = Entry::kMainMenuB,
       .resultMenu = Entry::kResultMenu3,
       .repeat = Entry::kMillmanRepeat,
       .savedRows = 25,
       .helpPromptStays = true,
       .repeatWipesRow25 = false,
       .clockInEntryAfterHelp = Timer::State::kOn,
       .results = {{11, 51, 17}, {12, 51, 18}, {12, 32, 9}, {13, 21, 4}, {7, 36, 1}, {18, 36, 1}}},
      {.name = "superposition",
       .open = "5",
       .start = " ",
       .afterHelp = " ",
       .helpReturn = Entry::kSuperpositionDataEntry,
       .picturePage = page::kSuperposition,
       .helpPage = page::kHelpSuperposition,
       .values = {"12", "6", "1k", "2k"},
       .others = {"-9", "2u", "470", "1m"},
       .finish = "",
       .fields = {{8, 70, 4}, {10, 70, 4}, {12, 62, 4}, {14, 62, 4}},
       .limitedSources = {0, 1},
       .repeatStart = "",
       .problem = Problem::kSuperposition,
       .mainMenuReturn = Entry::kMainMenuC,
       .resultMenu = Entry::kResultMenu3,
       .repeat = Entry::kSuperpositionRepeat,
       .savedRows = 25,
       .helpPromptStays = true,
       .repeatWipesRow25 = false,
       .clockInEntryAfterHelp = Timer::State::kOn,
       .results = {{9, 16, 8}, {8, 18, 1}, {10, 18, 1}, {16, 43, 28}}},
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

// Each value followed by Enter, then the keys that bring up the result menu.
std::string ValueKeys(const EveryProblem& c, const std::vector<std::string>& values) {
  std::string keys;
  for (const std::string& value : values) keys += value + "\r";
  return keys + c.finish;
}

// From the main menu to the result menu with the problem's values.
std::string SolveKeys(const EveryProblem& c) {
  return c.open + c.start + ValueKeys(c, c.values);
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

// The screens alike but for the cells of row 25 beside the result menu's line, which show
// the test picture in one run and the line's blanks in another.
void ExpectSameResultScreen(const Harness& a, const Harness& b) {
  ExpectSameScreen(a, b, [](int row, int col) { return row == 25 && (col < 3 || col > 78); });
}

TEST(EveryProblem, SolvedScreenIsSavedAndHandedToItsResultMenu) {
  for (const EveryProblem& c : AllProblems()) {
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
  for (const EveryProblem& c : AllProblems()) {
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
      RunWithKeys(solved, ValueKeys(c, c.values));
      ExpectSameResultScreen(solved, plain);
      EXPECT_EQ(solved.program.timer.state(), Timer::State::kOn);
    }
  }
}

// After the help page the first field opens under the red double line, the key prompt
// wiped; the clock runs again there, except where it waits for the solution.
TEST(EveryProblem, DataEntryAfterHelp) {
  for (const EveryProblem& c : AllProblems()) {
    SCOPED_TRACE(c.name);
    Harness h;
    InstallPages(h, c);
    h.machine.keyboard.Type(c.open);
    h.machine.keyboard.Press(ExtendedKey(59));
    RunWithKeys(h, c.afterHelp);  // stops in the first field
    EXPECT_EQ(h.program.timer.state(), c.clockInEntryAfterHelp);
    EXPECT_EQ(h.Text(25, 26, 29), std::string(29, ' '));
    EXPECT_EQ(h.Text(24, 28, 25), Repeated("═", 25));
    const Slot& field = c.fields.front();
    EXPECT_EQ(h.Text(field.row, field.col - 1, field.length + 2), "►    ◄");
  }
}

// R at the result menu: the previous run's results stay on the screen while the fields are
// asked again.
TEST(EveryProblem, RepeatKeepsThePreviousRunUntilOverwritten) {
  for (const EveryProblem& c : AllProblems()) {
    SCOPED_TRACE(c.name);
    Harness solved;
    InstallPages(solved, c);
    RunWithKeys(solved, SolveKeys(c));
    Harness h;
    InstallPages(h, c);
    RunWithKeys(h, SolveKeys(c) + "r" + c.repeatStart);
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

// A field's text as shown: the entry and blanks to the field's end.
std::string FieldText(const std::string& entry, const Slot& field) {
  return entry + std::string(static_cast<std::size_t>(field.length) - entry.size(), ' ');
}

// After R each field opens with the text typed for it in the last run; a run started again
// from the main menu opens them empty.
TEST(EveryProblem, RepeatOpensEachFieldWithItsLastText) {
  for (const EveryProblem& c : AllProblems()) {
    for (std::size_t i = 0; i < c.fields.size(); ++i) {
      SCOPED_TRACE(std::string(c.name) + " field " + std::to_string(i + 1));
      const Slot& field = c.fields[i];
      Harness h;
      InstallPages(h, c);
      RunWithKeys(h, SolveKeys(c) + "r" + c.repeatStart + std::string(i, '\r'));
      EXPECT_EQ(h.Text(field.row, field.col - 1, field.length + 2),
                "►" + FieldText(c.values[i], field) + "◄");
    }
    SCOPED_TRACE(std::string(c.name) + " from the main menu");
    Harness fresh;
    InstallPages(fresh, c);
    RunWithKeys(fresh, SolveKeys(c) + "m" + c.open + c.start);
    const Slot& first = c.fields.front();
    EXPECT_EQ(fresh.Text(first.row, first.col - 1, first.length + 2), "►    ◄");
  }
}

// With the project's pictures, so that every cell counts: R, then Enter in every field,
// ends on the very screen the last run left, cell for cell and colour for colour.
TEST(EveryProblem, RepeatWithEnterInEveryFieldReproducesTheResultScreen) {
  for (const EveryProblem& c : AllProblems()) {
    SCOPED_TRACE(c.name);
    Harness solved;
    InstallProjectArt(solved);
    RunWithKeys(solved, SolveKeys(c));
    Harness repeated;
    InstallProjectArt(repeated);
    RunWithKeys(repeated, SolveKeys(c) + "r" + c.repeatStart +
                              ValueKeys(c, std::vector<std::string>(c.values.size())));
    EXPECT_EQ(repeated.machine.keyboard.Remaining(), 0u);
    ExpectSameScreen(repeated, solved);
  }
}

// Only the Thevenin-Norton and Millman screens draw current arrows (each has its own test of
// the switch); on the others the convention changes no cell.
TEST(EveryProblem, ConventionLeavesScreensWithoutCurrentArrowsAlone) {
  for (const EveryProblem& c : AllProblems()) {
    if (c.problem == Problem::kTheveninNorton || c.problem == Problem::kMillman) continue;
    SCOPED_TRACE(c.name);
    Harness electrons;
    InstallProjectArt(electrons);
    RunWithKeys(electrons, SolveKeys(c));
    Harness conventional;
    InstallProjectArt(conventional);
    conventional.program.convention = CurrentConvention::kConventional;
    RunWithKeys(conventional, SolveKeys(c));
    ExpectSameScreen(electrons, conventional);
  }
}

// R, Esc and a new text in one field, Enter in the others: the screen of a fresh run with
// that one value changed.
TEST(EveryProblem, RepeatWithOneValueChangedSolvesAsAFreshRun) {
  for (const EveryProblem& c : AllProblems()) {
    for (std::size_t i = 0; i < c.fields.size(); ++i) {
      SCOPED_TRACE(std::string(c.name) + " field " + std::to_string(i + 1) + " " + c.others[i]);
      std::vector<std::string> kept(c.values.size());
      kept[i] = "\x1b" + c.others[i];
      std::vector<std::string> changed = c.values;
      changed[i] = c.others[i];
      Harness repeated;
      InstallProjectArt(repeated);
      RunWithKeys(repeated, SolveKeys(c) + "r" + c.repeatStart + ValueKeys(c, kept));
      Harness fresh;
      InstallProjectArt(fresh);
      RunWithKeys(fresh, c.open + c.start + ValueKeys(c, changed));
      EXPECT_EQ(repeated.machine.keyboard.Remaining(), 0u);
      ExpectSameScreen(repeated, fresh);
    }
  }
}

// A source above 600 V opens its field again, and then empty: the refused text is not
// offered back. Enter in the empty field changes nothing; the next entry is taken.
TEST(EveryProblem, SourceAboveTheLimitOpensTheFieldAgainEmpty) {
  for (const EveryProblem& c : AllProblems()) {
    for (int i : c.limitedSources) {
      SCOPED_TRACE(std::string(c.name) + " field " + std::to_string(i + 1));
      const Slot& field = c.fields[static_cast<std::size_t>(i)];
      const std::string toField = SolveKeys(c) + "r" + c.repeatStart + std::string(i, '\r');
      Harness h;
      InstallPages(h, c);
      RunWithKeys(h, toField + Retyped("601\r") + "\r");
      EXPECT_EQ(h.Text(field.row, field.col - 1, field.length + 2), "►    ◄");

      std::vector<std::string> rest(c.values.size() - static_cast<std::size_t>(i));
      rest.front() = "601\r\r" + c.values[static_cast<std::size_t>(i)];
      Harness asked;
      InstallPages(asked, c);
      RunWithKeys(asked, toField + "\x1b" + ValueKeys(c, rest));
      Harness solved;
      InstallPages(solved, c);
      RunWithKeys(solved, SolveKeys(c));
      ExpectSameResultScreen(asked, solved);
    }
  }
}

TEST(EveryProblem, ResultMenuRoutes) {
  for (const EveryProblem& c : AllProblems()) {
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
  for (const EveryProblem& c : AllProblems()) {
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
