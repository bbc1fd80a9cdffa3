#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Harness.h"
#include "screen/Keys.h"
#include "shell/ResultMenu.h"
#include "solvers/SolverScenario.h"

namespace orvex::testing {
namespace {

const std::string kF1 = ExtendedKey(59);
const std::string kFourChoiceLine =
    "    [R]epeat    ▌    [L]ast menu     ▌     [M]ain menu     ▌     [E]xit W=wo";

constexpr int kPanelAttr = 12;  // light red on black

// Pictures that show which page is on screen.
void InstallPages(Harness& h) {
  PageLibrary()
      .Page(page::kConversionsMenu, 'B', 0x31)
      .Page(page::kDeltaWye, 'P', 0x07)
      .Page(page::kHelpConversions, 'h', 0x1F)
      .Page(page::kHelpDeltaToWye, 'D', 0x1F)
      .Page(page::kHelpWyeToDelta, 'W', 0x1F)
      .Install(h.machine);
}

TEST(ConversionsMenu, ShowsItsChoicesOverItsPicture) {
  Harness h;
  InstallPages(h);
  h.machine.keyboard.Type("2");
  h.Run();
  ExpectCells(h, {
                     {10, 29, "Wye-Delta-Wye Conversions", 52},
                     {12, 29, "[1] Solve for Delta-► Wye", 52},
                     {13, 29, "[2] Solve for Wye-► Delta", 52},
                     {14, 29, "[3] Return to Main Menu", 52},
                     {16, 29, "  Select Response  [", 52},
                     {16, 49, "_", AttributeOf(20, 3)},
                     {16, 50, "]", 52},
                     {9, 27, "╒", AttributeOf(14, 3)},
                     {11, 27, "╞", AttributeOf(14, 3)},
                     {15, 55, "╡", AttributeOf(14, 3)},
                     {17, 55, "╛", AttributeOf(14, 3)},
                     {24, 28, "╡", 4},
                     {24, 31, "Press <F1> for Help", 12},
                     {1, 1, "B", 0x31},
                 });
  EXPECT_EQ(h.program.timer.state(), Timer::State::kOn);
}

// Entered from the main menu or the result menu, the menu wipes the screen in diagonal
// dots from the last pass backwards; after its help page it is drawn at once.
TEST(ConversionsMenu, TransitionOnlyWhenEnteredFromOutside) {
  EXPECT_EQ(FirstStores(Entry::kConversionsMenu, 4), (std::vector<int>{20, 39, 58, 77}));
  EXPECT_EQ(FirstStores(Entry::kConversionsMenuAgain, 4), (std::vector<int>{0, 1, 2, 3}));
}

TEST(ConversionsMenu, DispatchesItsKeysAndRefusesOthers) {
  struct Case {
    std::string keys;
    std::optional<Entry> reached;
  };
  const Case cases[] = {
      {"21", Entry::kDeltaToWye},
      {"22", Entry::kWyeToDelta},
      {"23", Entry::kMainMenuC},
      {"2x4", std::nullopt},  // still waiting at the menu
  };
  for (const Case& c : cases) {
    Harness h;
    h.machine.keyboard.Type(c.keys);
    auto reached = RunUntil<Entry::kDeltaToWye, Entry::kWyeToDelta, Entry::kMainMenuC>(h);
    EXPECT_EQ(reached, c.reached) << c.keys;
  }
}

TEST(ConversionsMenu, WrongKeyPlaysTheTune) {
  Harness quiet;
  quiet.machine.keyboard.Type("2");
  quiet.Run();
  Harness refused;
  refused.machine.keyboard.Type("2x");
  refused.Run();
  EXPECT_GT(refused.machine.sound.tones.size(), quiet.machine.sound.tones.size());
  EXPECT_EQ(refused.Text(10, 29, 25), "Wye-Delta-Wye Conversions");
}

TEST(ConversionsMenu, HelpKeyShowsThePageThenTheMenuAgain) {
  for (const std::string& helpKey : {kF1, std::string(";")}) {
    Harness onPage;
    InstallPages(onPage);
    onPage.machine.keyboard.Type("2");
    onPage.machine.keyboard.Press(helpKey);
    onPage.Run();
    EXPECT_EQ(onPage.Text(1, 1, 3), "hhh");
    EXPECT_EQ(onPage.Text(25, 26, 29), "Press any key to continue ...");
    EXPECT_EQ(onPage.program.timer.state(), Timer::State::kStopped);

    Harness back;
    InstallPages(back);
    back.machine.keyboard.Type("2");
    back.machine.keyboard.Press(helpKey);
    back.machine.keyboard.Type(" ");
    back.Run();
    EXPECT_EQ(back.Text(1, 1, 3), "BBB");
    EXPECT_EQ(back.Text(10, 29, 25), "Wye-Delta-Wye Conversions");
    EXPECT_EQ(back.Text(24, 31, 19), "Press <F1> for Help");
    EXPECT_EQ(back.program.timer.state(), Timer::State::kOn);
  }
}

// One worked conversion from the main menu: everything the screen writes, in its colours.
struct ConversionCase {
  const char* name;
  std::string menuKey;
  std::string inputs;
  std::vector<CellText> cells;
};

std::vector<ConversionCase> ConversionCases() {
  const int banner = AttributeOf(0, 6);
  const int box = AttributeOf(10, 8);
  const std::string line39 = Repeated("═", 39);
  return {
      {"delta to wye 10/20/30",
       "1",
       "10\r20\r30\r",
       {
           {4, 21, line39, 14},
           {4, 60, "►", 11},
           {24, 28, Repeated("═", 28), 4},
           {21, 3, "  Req=R12+R13+R23  ▌  R1=R12∙R13÷Req  ▌  R2=R12∙R23÷Req  ▌  R3=R13∙R23÷Req  ",
            banner},
           {9, 34, "[ Delta-Wye ]", box},
           {10, 34, "R12 in Ohms", 7},
           {11, 34, "R13 in Ohms", 7},
           {12, 34, "R23 in Ohms", 7},
           {10, 48, "10", 15},
           {12, 48, "30", 15},
           {8, 15, "10Ω  ", 15},
           {12, 7, "20Ω  ", 15},
           {12, 22, "30Ω  ", 15},
           {14, 33, "      SOLUTIONS      ", AttributeOf(0, 7)},
           {13, 31, "╞═", box},
           {15, 55, "╡", box},
           {16, 37, "R1 =", 15},
           {17, 37, "R2 =", 15},
           {18, 37, "R3 =", 15},
           {16, 41, "   3.333Ω", kPanelAttr},
           {17, 41, "   5.000Ω", kPanelAttr},
           {18, 41, "  10.000Ω", kPanelAttr},
           {8, 54, "   3.333Ω", kPanelAttr},
           {8, 64, "   5.000Ω", kPanelAttr},
           {12, 59, "  10.000Ω", kPanelAttr},
       }},
      {"wye to delta 1k/2k/3k",
       "2",
       "1k\r2k\r3k\r",
       {
           {4, 21, "◄", 11},
           {4, 22, line39, 14},
           {21, 3, "  Req=(R1∙R2)+(R2∙R3)+(R1∙R3)  ▌  R12=Req÷R3  ▌  R13=Req÷R2  ▌  R23=Req÷R1  ",
            banner},
           {9, 34, "[ Wye to Delta ]", box},
           {10, 34, "R1 in Ohms ", 7},
           {11, 34, "R2 in Ohms ", 7},
           {12, 34, "R3 in Ohms ", 7},
           {11, 48, "2k", 15},
           {8, 56, "1kΩ  ", 15},
           {8, 66, "2kΩ  ", 15},
           {12, 62, "3kΩ  ", 15},
           {16, 36, "R12 =", 15},
           {17, 36, "R13 =", 15},
           {18, 36, "R23 =", 15},
           {16, 42, "  3.666kΩ", kPanelAttr},
           {17, 42, "  5.500kΩ", kPanelAttr},
           {18, 42, " 11.000kΩ", kPanelAttr},
           {8, 12, "  3.666kΩ", kPanelAttr},
           {12, 4, "  5.500kΩ", kPanelAttr},
           {12, 19, " 11.000kΩ", kPanelAttr},
       }},
      // 265000 * 971 has no exact single-precision form: rounding the product before the
      // division would give 967.437.
      {"delta to wye formed in double precision",
       "1",
       "265k\r971\r5\r",
       {
           {16, 41, " 967.436Ω", kPanelAttr},
           {8, 54, " 967.436Ω", kPanelAttr},
       }},
      // Req = 83698508 is stored as 83698512 before the divisions; dividing the unrounded
      // sum would give R23 = 881.036.
      {"wye to delta with Req stored in single precision",
       "2",
       "95k\r4\r877\r",
       {
           {18, 42, " 881.037Ω", kPanelAttr},
           {12, 19, " 881.037Ω", kPanelAttr},
       }},
      {"mega written with a small m",
       "1",
       "2.2m\r2.2M\r2.2m\r",
       {
           {8, 15, "2.2MΩ  ", 15},
           {12, 7, "2.2MΩ  ", 15},
           {16, 41, "733.333kΩ", kPanelAttr},
       }},
  };
}

TEST(Conversion, WorkedExamplesFillPanelAndPicture) {
  for (const ConversionCase& c : ConversionCases()) {
    SCOPED_TRACE(c.name);
    Harness h;
    InstallPages(h);
    h.machine.keyboard.Type("2" + c.menuKey + " " + c.inputs);
    h.Run();
    ExpectCells(h, c.cells);
    EXPECT_EQ(h.Text(25, 3, 76), kFourChoiceLine);
    EXPECT_EQ(h.Text(1, 1, 1), "P");  // the circuit picture under it all
  }
}

// A failed division shows the error line once per failed formula, waits a second for each,
// and shows a marker in the result's slots, never a number of an earlier run.
TEST(Conversion, FailedFormulasReportAndShowMarkersInsteadOfEarlierResults) {
  struct Case {
    const char* name;
    std::string menuKey;
    std::string earlierInputs;  // a complete earlier run, or empty
    Entry repeat;
    std::string inputs;
    int failures;
    std::vector<CellText> results;
  };
  const Case cases[] = {
      {"all deltas zero",
       "1",
       "",
       Entry::kDeltaToWyeRepeat,
       "00\r0k\r00\r",
       3,
       {{16, 41, "---      ", kPanelAttr},
        {17, 41, "---      ", kPanelAttr},
        {18, 41, "---      ", kPanelAttr},
        {8, 54, "---      ", kPanelAttr}}},
      {"zero wye after 1k/2k/3k",
       "2",
       "1k\r2k\r3k\r",
       Entry::kWyeToDeltaRepeat,
       "1k\r2k\r00\r",
       1,
       {{16, 42, "open     ", kPanelAttr},  // R12 across from the zero arm, not 3.666kΩ
        {17, 42, "  1.000kΩ", kPanelAttr},
        {18, 42, "  2.000kΩ", kPanelAttr},
        {8, 12, "open     ", kPanelAttr}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    InstallPages(h);
    RunWithKeys(h, "2" + c.menuKey + " " + c.earlierInputs);
    // The run under test, from the repeat entry, stopped before the result menu line
    // covers the message.
    h.machine.keyboard.Type(Retyped(c.inputs));
    const double start = h.machine.clock.Now();
    EXPECT_EQ(RunUntil<Entry::kResultMenu4>(h, c.repeat), Entry::kResultMenu4);
    const double waited = h.machine.clock.Now() - start;
    EXPECT_GT(waited, 0.9 * c.failures);
    EXPECT_LT(waited, 1.1 * c.failures);
    ExpectCells(h, c.results);
    EXPECT_TRUE(h.ShowsErrorLine());
    EXPECT_EQ(h.Attr(25, 14), 15);
  }
}

// The arrow grows glyph by glyph from the given network towards the one solved for, and
// its head comes last (for wye to delta over the line's last glyph).
TEST(Conversion, ArrowGrowsTowardsTheNetworkSolvedFor) {
  struct Case {
    Entry screen;
    int from;
    int to;
    int head;
  };
  const Case cases[] = {{Entry::kDeltaToWye, 21, 59, 60}, {Entry::kWyeToDelta, 60, 21, 21}};
  for (const Case& c : cases) {
    Harness h;
    std::vector<int> row4;
    h.program.screen.onStore = [&](int index) {
      if (index / 80 == 3) row4.push_back(index % 80 + 1);
    };
    h.RunFrom(c.screen);
    std::vector<int> expected;
    const int step = c.from < c.to ? 1 : -1;
    for (int col = c.from; col != c.to + step; col += step) expected.push_back(col);
    expected.push_back(c.head);
    ASSERT_GE(row4.size(), expected.size());
    EXPECT_EQ(std::vector<int>(row4.end() - static_cast<long>(expected.size()), row4.end()),
              expected);
    EXPECT_EQ(row4.size(), 80 + expected.size());  // the picture's row, then the arrow
  }
}

// After the help page from the arrow, row 25 keeps the page's cells beside the wiped key
// prompt while the inputs are asked.
TEST(Conversion, HelpPageCellsStayBesideTheInputs) {
  struct Case {
    std::string menuKey;
    std::string pageMark;
    std::string firstPrompt;
  };
  const Case cases[] = {{"1", "D", "R12"}, {"2", "W", "R1 "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menuKey);
    Harness h;
    InstallPages(h);
    h.machine.keyboard.Type("2" + c.menuKey);
    h.machine.keyboard.Press(kF1);
    RunWithKeys(h, " 5\r");
    EXPECT_EQ(h.Text(25, 1, 25), Repeated(c.pageMark, 25));
    EXPECT_EQ(h.Attr(25, 26), 7);
    EXPECT_EQ(h.Text(10, 34, 3), c.firstPrompt);
  }
}

TEST(Conversion, RepeatAsksAgainOverThePreviousSolution) {
  Harness h;
  InstallPages(h);
  RunWithKeys(h, "21 10\r20\r30\rr" + Retyped("47\r"));
  ExpectCells(h, {
                     {8, 15, "47Ω  ", 15},  // overwritten
                     {12, 7, "20Ω  ", 15},  // still the previous run's
                     {16, 41, "   3.333Ω", kPanelAttr},
                     {12, 59, "  10.000Ω", kPanelAttr},
                 });
  EXPECT_EQ(h.Text(11, 48, 4), "20  ");  // the next field opened with its last text
  EXPECT_EQ(h.Text(25, 3, 76), kFourChoiceLine);
}

// A repeat's shorter result replaces the whole previous one: no tail of it stays beside
// the new text, and a value below 1 does not keep the old first columns.
TEST(Conversion, RepeatResultsReplaceLongerPreviousOnes) {
  Harness h;
  InstallPages(h);
  RunWithKeys(h, "21 1k\r2k\r3k\rr" + Retyped("1\r1\r1\r"));
  ExpectCells(h, {
                     {16, 41, "333.333mΩ", kPanelAttr},  // was " 333.333Ω"
                     {12, 59, "333.333mΩ", kPanelAttr},  // was "  1.000kΩ"
                 });
}

TEST(Conversion, LastMenuBringsTheConversionsMenuBack) {
  Harness h;
  InstallPages(h);
  RunWithKeys(h, "22 1k\r2k\r3k\rL");
  EXPECT_EQ(h.Text(1, 1, 3), "BBB");
  EXPECT_EQ(h.Text(10, 29, 25), "Wye-Delta-Wye Conversions");
  EXPECT_EQ(h.Text(8, 12, 9), "BBBBBBBBB");  // the solution in the picture is gone
}

}  // namespace
}  // namespace orvex::testing
