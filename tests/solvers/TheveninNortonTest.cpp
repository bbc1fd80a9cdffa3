#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Harness.h"
#include "SolverScenario.h"
#include "core/Cp437.h"
#include "core/KeyCodes.h"
#include "problems/TheveninNortonProblem.h"
#include "screen/Keys.h"
#include "solvers/TheveninSolutions.h"

namespace orvex::testing {
namespace {

const std::string kThreeChoiceMenu =
    "        [R]epeat        ▌         [M]ain menu        ▌        [E]xit    W=wo";
// The banners of case 1 (V1 raises a, V2 lowers it), with the grouping written out.
const std::string kTheveninBanner =
    " Vth=(V1∙R2-V2∙R1)÷(R1+R2)  ▐  Rth=R1∙R2÷(R1+R2)  ▌   Vab=R3÷(R3+Rth)∙Vth   ";
const std::string kNortonBanner =
    "    Rn=R1∙R2÷(R1+R2)    ▌     In=V1÷R1-V2÷R2      ▌    IR3=Rn÷(Rn+R3)∙In   ";
const std::string kDoubleLine = [] {
  std::string line;
  for (int i = 0; i < 25; ++i) line += "═";
  return line;
}();
constexpr int kArrowAttr = 138;
constexpr int kBlinkingRed = 4 + 128;

// One pass of the screen from the polarity prompt: the case, then the five values.
struct Problem {
  std::string polarity = "1";
  std::string r1 = "1k", r2 = "1k", r3 = "1k";
  std::string v1 = "10", v2 = "5";
};

// `overLastPass`: the fields open with the last pass's texts, which Esc clears first.
void TypeProblem(ScriptedKeyboard& keys, const Problem& problem, bool overLastPass = false) {
  keys.Type(problem.polarity);
  for (const std::string* value :
       {&problem.r1, &problem.r2, &problem.r3, &problem.v1, &problem.v2}) {
    keys.Type(overLastPass ? Retyped(*value + "\r") : *value + "\r");
  }
}

// "R" at the result menu and a pass with new values.
void TypeRepeat(ScriptedKeyboard& keys, const Problem& problem) {
  keys.Type("r");
  TypeProblem(keys, problem, true);
}

// Main menu "1", one pass, and the equivalent's key (none: the script ends at the choice).
void TypeFromMainMenu(ScriptedKeyboard& keys, const Problem& problem,
                      const std::string& equivalent = "") {
  keys.Type("1");
  TypeProblem(keys, problem);
  keys.Type(equivalent);
}

// The number of screen cells a UTF-8 text covers.
int Cells(const std::string& utf8) {
  return static_cast<int>(DecodeUtf8(utf8).size());
}

// Expects the text at (row, col) with the attribute of its first cell.
void ExpectText(const Harness& h, int row, int col, const std::string& text, int attr) {
  EXPECT_EQ(h.Text(row, col, Cells(text)), text) << row << "," << col;
  EXPECT_EQ(h.Attr(row, col), attr) << row << "," << col;
}

constexpr CellWord kTheveninCell = MakeCell('T', 0x20);
constexpr CellWord kNortonCell = MakeCell('N', 0x30);

// The circuit picture and the two equivalents as recognisable cells.
void InstallPictures(HeadlessMachine& machine) {
  InstallPicture(machine, page::kTheveninNorton, kPictureCell);
  InstallPicture(machine, page::kTheveninEquivalent, kTheveninCell, 6, 39);
  InstallPicture(machine, page::kNortonEquivalent, kNortonCell, 6, 39);
}

// The equivalent's picture fills rows 15-20, columns 3-41 and no more.
void ExpectEquivalentPicture(const Harness& h, CellWord cell) {
  const Screen& s = h.program.screen;
  EXPECT_EQ(s.At(15, 3), cell);
  EXPECT_EQ(s.At(20, 41), cell);
  EXPECT_EQ(s.At(16, 41), cell);
  EXPECT_EQ(s.At(14, 3), kPictureCell);
  EXPECT_EQ(s.At(15, 42), kPictureCell);
  EXPECT_EQ(s.At(20, 2), kPictureCell);
}

const TheveninNortonProblem& Values(Harness& h) {
  return h.problems.theveninNorton;
}

struct Arrows {
  std::string r1, r2, r3;
};

void ExpectArrows(const Harness& h, const Arrows& arrows) {
  EXPECT_EQ(h.Text(5, 14, 1), arrows.r1);
  EXPECT_EQ(h.Text(5, 32, 1), arrows.r2);
  EXPECT_EQ(h.Text(9, 21, 1), arrows.r3);
  for (auto [row, col] : {std::pair{5, 14}, {5, 32}, {9, 21}}) {
    EXPECT_EQ(h.Attr(row, col), kArrowAttr) << row << "," << col;
  }
}

// Arrows where a glyph is given; the picture's own cell where it is empty.
void ExpectArrowsOrPicture(const Harness& h, const Arrows& arrows) {
  const std::array<std::string, 3> glyphs = {arrows.r1, arrows.r2, arrows.r3};
  const std::array<std::pair<int, int>, 3> cells = {{{5, 14}, {5, 32}, {9, 21}}};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto [row, col] = cells[i];
    if (glyphs[i].empty()) {
      EXPECT_EQ(h.program.screen.At(row, col), kPictureCell) << row << "," << col;
    } else {
      EXPECT_EQ(h.Text(row, col, 1), glyphs[i]) << row << "," << col;
      EXPECT_EQ(h.Attr(row, col), kArrowAttr) << row << "," << col;
    }
  }
}

// The signed currents, to single precision.
void ExpectAmperes(const TheveninNortonProblem& v, const std::array<float, 3>& amperes) {
  const std::array<float, 3> actual = {v.i1, v.i2, v.i3};
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i], amperes[i], 1e-6 * std::fabs(amperes[i]) + 1e-12) << "I" << i + 1;
  }
}

void ExpectSigns(const Harness& h, const std::string& signs) {
  const int cols[] = {11, 16, 30, 35};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(h.Text(12, cols[i], 1), signs.substr(static_cast<std::size_t>(i), 1)) << cols[i];
    EXPECT_EQ(h.Attr(12, cols[i]), 15);
  }
}

void ExpectCurrents(const Harness& h, const std::string& i1, const std::string& i2,
                    const std::string& i3) {
  ExpectText(h, 7, 10, i1, 15);
  ExpectText(h, 7, 28, i2, 15);
  ExpectText(h, 10, 24, i3, 15);
}

std::size_t TonesAfterChoiceKeys(const std::vector<std::string>& refused) {
  Harness h;
  TypeFromMainMenu(h.machine.keyboard, Problem{});
  for (const std::string& key : refused) h.machine.keyboard.Press(key);
  h.machine.keyboard.Type("n");
  h.machine.keyboard.Press("x", 2);  // lets queued notes sound before the script ends
  h.Run();
  EXPECT_EQ(h.Text(18, 68, 1), "N");
  EXPECT_EQ(h.Attr(18, 68), 12);
  return h.machine.sound.tones.size();
}

std::string ClockText(const Harness& h) {
  return h.Text(22, 34, 13);
}

// ---- The input stage ---------------------------------------------------------------------

TEST(TheveninNorton, DrawsThePolarityAndInputBoxesAndTheChoiceLine) {
  Harness h;
  TypeFromMainMenu(h.machine.keyboard, Problem{});
  EXPECT_FALSE(h.Run());  // waits at the Thevenin/Norton choice

  struct Cell {
    int row, col;
    std::string text;
    int attr;
  };
  const Cell cells[] = {
      {4, 48, "[ Voltages ]", AttributeOf(10, 8)},
      {5, 46, "[1]", 12},
      {5, 49, "Aiding", 7},
      {5, 55, "[+-]", 15},
      {7, 46, "[2]", 12},
      {7, 55, "[-+]", 15},
      {5, 61, "[3]", 12},
      {5, 64, "Opposing", 7},
      {5, 72, "[--]", 15},
      {7, 64, "Opposing", 7},
      {7, 72, "[++]", 15},
      {9, 51, "Select Response  [", 7},
      {9, 69, "1", 12},
      {11, 48, "[ Input Values ]", 10},
      {12, 50, "Resistance R1=", 7},
      {13, 50, "Resistance R2=", 7},
      {14, 50, "Resistance R3=", 7},
      {15, 50, "Voltage V1=", 7},
      {16, 50, "Voltage V2=", 7},
      {18, 47, "Select: ", 15},
      {18, 55, "[", 7},
      {18, 56, "T", 12 + 128},
      {18, 57, "]hevenin  [", 7},
      {18, 68, "N", 12 + 128},
      {18, 69, "]orton", 7},
      {24, 28, kDoubleLine, 4},
      {6, 12, "1kΩ  ", 15},
      {6, 30, "1kΩ  ", 15},
      {9, 25, "1kΩ  ", 15},
      {11, 12, "10V  ", 15},
      {11, 31, "5V  ", 15},
  };
  for (const Cell& c : cells) ExpectText(h, c.row, c.col, c.text, c.attr);
  EXPECT_EQ(h.Text(24, 53, 1), " ");  // the double line covers the hint and no more
}

TEST(TheveninNorton, SourceAbove600VoltsOpensTheFieldAgain) {
  Harness h;
  TypeFromMainMenu(h.machine.keyboard, Problem{.v1 = "601\r600", .v2 = "601\r5"});
  EXPECT_FALSE(h.Run());
  EXPECT_EQ(Values(h).v1, 600);
  EXPECT_EQ(Values(h).v2, 5);
  EXPECT_EQ(h.Text(11, 12, 6), "600V  ");
  EXPECT_EQ(h.Text(11, 31, 4), "5V  ");
  EXPECT_EQ(h.machine.keyboard.Remaining(), 0u);
}

TEST(TheveninNorton, EchoesMegaohmsWithCapitalMAndMillivolts) {
  Harness h;
  TypeFromMainMenu(h.machine.keyboard, Problem{.r1 = "2.2m", .v1 = "5m"});
  EXPECT_FALSE(h.Run());
  EXPECT_EQ(Values(h).r1, 2200000);
  EXPECT_EQ(Values(h).r1Text, "2.2M");
  EXPECT_EQ(h.Text(6, 12, 7), "2.2MΩ  ");
  EXPECT_EQ(Values(h).v1, 0.005f);
  EXPECT_EQ(h.Text(11, 12, 5), "5mV  ");
}

// ---- The polarity prompt's help page -------------------------------------------------------

TEST(TheveninNorton, HelpFromThePolarityPromptRestoresRowsAndBlanksRow25) {
  for (const std::string& key : {ExtendedKey(59), std::string(";")}) {
    Harness h;
    InstallPictures(h.machine);
    h.machine.keyboard.Type("1");
    h.machine.keyboard.Press(key);
    h.machine.keyboard.Press(" ");  // leaves the help page
    EXPECT_FALSE(h.Run());          // waits for the polarity key again
    EXPECT_EQ(h.Text(25, 1, 80), std::string(80, ' '));
    for (int col = 1; col <= 80; ++col) ASSERT_EQ(h.Attr(25, col), 7) << col;
    ExpectText(h, 24, 31, "Press <F1> for Help", 12);
    ExpectText(h, 4, 48, "[ Voltages ]", AttributeOf(10, 8));
    ExpectText(h, 9, 69, "_", AttributeOf(20, 0));
    EXPECT_EQ(h.program.screen.At(24, 80), kPictureCell);
    EXPECT_EQ(h.program.timer.state(), Timer::State::kStopped);
  }
}

TEST(TheveninNorton, ClockStandsStillAfterHelpUntilTheSolutionIsShown) {
  enum class Until { kHelpClosed, kChoice, kSolution };
  auto run = [](Until until) {
    auto h = std::make_unique<Harness>();
    ScriptedKeyboard& keys = h->machine.keyboard;
    keys.Type("1");
    keys.Press(ExtendedKey(59), 3);  // the clock has run on the prompt meanwhile
    keys.Press(" ");
    if (until != Until::kHelpClosed) {
      keys.Press("x", 5);  // refused at the prompt; seconds pass
      TypeProblem(keys, Problem{});
    }
    if (until == Until::kSolution) keys.Press("t", 5);
    h->Run();
    return h;
  };
  const std::string stoodAt = ClockText(*run(Until::kHelpClosed));
  ASSERT_NE(stoodAt, std::string(13, ' '));

  auto atChoice = run(Until::kChoice);
  EXPECT_EQ(ClockText(*atChoice), stoodAt);
  EXPECT_EQ(atChoice->program.timer.state(), Timer::State::kStopped);

  auto solved = run(Until::kSolution);
  EXPECT_NE(ClockText(*solved), stoodAt);
  EXPECT_EQ(solved->program.timer.state(), Timer::State::kOn);
}

TEST(TheveninNorton, PolarityPromptRefusesOtherKeysWithTheTune) {
  auto tonesAfter = [](const std::vector<std::string>& refused) {
    Harness h;
    h.machine.keyboard.Type("1");
    for (const std::string& key : refused) h.machine.keyboard.Press(key);
    h.machine.keyboard.Press("4", 2);  // lets queued notes sound first
    EXPECT_FALSE(h.Run());             // R1's field is open
    EXPECT_EQ(Values(h).polarity, Polarity::kOpposingPlusPlus);
    ExpectText(h, 9, 69, "4", 12);
    return h.machine.sound.tones.size();
  };
  const std::size_t plain = tonesAfter({});
  // Enter too: a run from the main menu has no last case to keep.
  const std::size_t refused = tonesAfter({"0", "5", "x", ExtendedKey(72), "\r"});
  EXPECT_EQ(refused - plain, 5 * 2u);  // one two-note blip per refused key
}

// ---- Currents, arrows and the equivalents ---------------------------------------------------

TEST(TheveninNorton, AidingCaseOneGivesBranchCurrentsArrowsDAndTheTheveninPanel) {
  Harness h;
  InstallPictures(h.machine);
  TypeFromMainMenu(h.machine.keyboard, Problem{}, "t");
  EXPECT_FALSE(h.Run());  // waits in the result menu
  const TheveninNortonProblem& v = Values(h);
  // Signed: I2 flows from a into V2's branch.
  ExpectAmperes(v, {0.025f / 3, -0.02f / 3, 0.005f / 3});
  EXPECT_EQ(v.vth, 2.5f);
  EXPECT_EQ(v.rth, 500.0f);
  EXPECT_FLOAT_EQ(v.vab, 5.0f / 3);

  ExpectCurrents(h, " 8.333mA", " 6.666mA", " 1.666mA");
  ExpectSigns(h, "+-+-");
  ExpectArrows(h, {"←", "←", "↑"});

  ExpectText(h, 21, 3, kTheveninBanner, AttributeOf(0, 6));
  ExpectEquivalentPicture(h, kTheveninCell);
  EXPECT_EQ(h.Text(18, 47, 8), std::string(8, ' '));
  ExpectText(h, 18, 55, "[", 7);
  ExpectText(h, 18, 56, "T", 12);
  EXPECT_EQ(h.Text(18, 67, 8), std::string(8, ' '));
  ExpectText(h, 18, 6, "2.50V    ", 12);
  ExpectText(h, 17, 15, " 500.000Ω", 12);
  ExpectText(h, 19, 33, "1.67V    ", 12);
  ExpectText(h, 18, 33, "1kΩ  ", 15);

  ExpectText(h, 25, 3, kThreeChoiceMenu, AttributeOf(0, 7));
}

TEST(TheveninNorton, AidingCaseOneNortonPanel) {
  Harness h;
  InstallPictures(h.machine);
  TypeFromMainMenu(h.machine.keyboard, Problem{}, "n");
  EXPECT_FALSE(h.Run());
  EXPECT_EQ(Values(h).in, 0.005f);
  EXPECT_FLOAT_EQ(Values(h).ir3, 0.005f / 3);

  ExpectText(h, 21, 3, kNortonBanner, AttributeOf(0, 6));
  ExpectEquivalentPicture(h, kNortonCell);
  EXPECT_EQ(h.Text(18, 47, 19), std::string(19, ' '));
  ExpectText(h, 18, 67, "[", 7);
  ExpectText(h, 18, 68, "N", 12);
  ExpectText(h, 19, 5, " 5mA", 12);
  ExpectText(h, 18, 18, " 500.000Ω", 12);
  ExpectText(h, 18, 33, "1kΩ  ", 15);
  ExpectText(h, 19, 32, " 1.666mA", 12);
}

TEST(TheveninNorton, OpposingCaseThreeVoltageWithEitherSourceLarger) {
  struct Case {
    std::string v1, v2;
    std::array<float, 3> amperes;
    std::string shownI1, shownI2;
    Arrows arrows;  // none beside the zero current
  };
  // Both sources pull a below b: 7.5 V with either source larger.
  const Case cases[] = {
      {"10", "5", {-0.005f, 0, -0.005f}, " 5mA", " 0nA", {"→", "", "↓"}},
      {"5", "10", {0, -0.005f, -0.005f}, " 0nA", " 5mA", {"", "←", "↓"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v1 + "/" + c.v2);
    Harness h;
    InstallPictures(h.machine);
    TypeFromMainMenu(h.machine.keyboard, Problem{.polarity = "3", .v1 = c.v1, .v2 = c.v2}, "t");
    h.Run();
    ExpectAmperes(Values(h), c.amperes);
    EXPECT_EQ(Values(h).vth, -7.5f);
    ExpectCurrents(h, c.shownI1, c.shownI2, " 5mA");
    ExpectSigns(h, "-++-");
    ExpectArrowsOrPicture(h, c.arrows);
    ExpectText(h, 18, 6, "7.50V    ", 12);
    ExpectText(h, 16, 6, "-", 15);  // the + mark of Vth stands towards b
    ExpectText(h, 19, 6, "+", 15);
  }
}

TEST(TheveninNorton, ArrowsCompareCurrentsInAmperesNotInTheirDisplayUnits) {
  Harness h;
  TypeFromMainMenu(h.machine.keyboard,
                   Problem{.r1 = "10", .r2 = "10", .r3 = "10", .v1 = "16", .v2 = "4"}, "n");
  h.Run();
  ExpectAmperes(Values(h), {1.2f, -0.8f, 0.4f});
  ExpectCurrents(h, " 1.2A", " 800mA", " 400mA");
  ExpectArrows(h, {"←", "←", "↑"});  // I1 > I2 although 1.2 < 800
}

TEST(TheveninNorton, I2LargestPointsTheArrowsOfPatternCInCasesTwoAndFour) {
  struct Case {
    Problem problem;
    std::array<float, 3> amperes;
    std::array<std::string, 3> shown;
    std::string signs;
  };
  const Case cases[] = {
      {{.polarity = "2", .v1 = "5", .v2 = "10"},
       {-0.02f / 3, 0.025f / 3, 0.005f / 3},
       {" 6.666mA", " 8.333mA", " 1.666mA"},
       "-+-+"},
      {{.polarity = "4", .r2 = "2k", .v1 = "2", .v2 = "10"},
       {-0.0008f, 0.0036f, 0.0028f},
       {" 800µA", " 3.6mA", " 2.8mA"},
       "+--+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem.polarity);
    Harness h;
    TypeFromMainMenu(h.machine.keyboard, c.problem, "t");
    h.Run();
    const TheveninNortonProblem& v = Values(h);
    ExpectAmperes(v, c.amperes);
    ExpectCurrents(h, c.shown[0], c.shown[1], c.shown[2]);
    ExpectSigns(h, c.signs);
    ExpectArrows(h, {"→", "→", "↑"});
  }
}

TEST(TheveninNorton, ChoiceRefusesOtherKeysWithTheTuneAndTakesLowerCase) {
  const std::size_t plain = TonesAfterChoiceKeys({});
  const std::size_t refused = TonesAfterChoiceKeys({ExtendedKey(59), ExtendedKey(72), "x"});
  EXPECT_EQ(refused - plain, 3 * 2u);  // one two-note blip per refused key
}

TEST(SelectArrowPattern, FirstHoldingRowOfTheTableWithStrictComparisons) {
  using enum ArrowPattern;
  struct Case {
    char key;  // of the polarity case
    float i1, i2, i3;
    std::optional<ArrowPattern> pattern;
  };
  const Case cases[] = {
      {'1', 2, 1, 9, kD},           {'1', 1, 2, 0, kB},
      {'1', 1, 1, 5, std::nullopt}, {'2', 1, 2, 0.5f, kC},
      {'2', 1, 2, 3, std::nullopt}, {'2', 2, 1, 9, kA},
      {'3', 1, 1, 2, kE},           {'3', 3, 1, 2, kA},
      {'3', 1, 3, 2, kB},           {'3', 0.005f, 0, 0.005f, std::nullopt},
      {'4', 1, 1, 2, kF},           {'4', 1, 3, 2, kC},
      {'4', 3, 1, 2, kD},           {'4', 2, 2, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SelectArrowPattern(PolarityFromKey(c.key), c.i1, c.i2, c.i3), c.pattern)
        << c.key << ": " << c.i1 << " " << c.i2 << " " << c.i3;
  }
}

// ---- Repeat ----------------------------------------------------------------------------------

TEST(TheveninNorton, RepeatWaitsAtThePolarityPromptOverThePreviousSolution) {
  Harness h;
  TypeFromMainMenu(h.machine.keyboard, Problem{}, "n");
  h.machine.keyboard.Type("r");
  EXPECT_FALSE(h.Run());
  EXPECT_TRUE(Values(h).repeating);
  ExpectText(h, 9, 69, "_", AttributeOf(20, 0));
  ExpectText(h, 24, 31, "Press <F1> for Help", 12);
  ExpectText(h, 19, 5, " 5mA", 12);
}

TEST(TheveninNorton, RepeatLeavesTheInputBoxAndOpensEachFieldAgain) {
  Harness h;
  TypeFromMainMenu(h.machine.keyboard, Problem{}, "n");
  h.machine.keyboard.Type("r3" + Retyped("2k\r"));
  EXPECT_FALSE(h.Run());  // R2's field is open
  ExpectText(h, 6, 12, "2kΩ  ", 15);
  EXPECT_EQ(h.Text(14, 67, 2), "1k");  // R3's field of the last pass: the box is not redrawn
  ExpectText(h, 9, 69, "3", 12);
}

// In a repeat, Enter at the polarity prompt keeps the last pass's case, after the help page
// too; the digit stands between the brackets and R1's field opens with its last text.
TEST(TheveninNorton, RepeatTakesTheLastCaseOnEnter) {
  for (const bool viaHelp : {false, true}) {
    SCOPED_TRACE(viaHelp ? "after the help page" : "straight");
    Harness h;
    TypeFromMainMenu(h.machine.keyboard, Problem{.polarity = "3"}, "n");
    h.machine.keyboard.Type("r");
    if (viaHelp) {
      h.machine.keyboard.Press(ExtendedKey(key::kF1));
      h.machine.keyboard.Type(" ");
    }
    h.machine.keyboard.Type("\r");
    EXPECT_FALSE(h.Run());  // R1's field is open
    EXPECT_EQ(Values(h).polarity, Polarity::kOpposingMinusMinus);
    ExpectText(h, 9, 69, "3", 12);
    EXPECT_EQ(h.Text(12, 66, 6), "►1k  ◄");
  }
}

TEST(TheveninNorton, RepeatRedrawsEveryArrowFromTheNewSigns) {
  Harness h;
  InstallPictures(h.machine);
  TypeFromMainMenu(h.machine.keyboard, Problem{}, "n");
  TypeRepeat(h.machine.keyboard, Problem{.polarity = "3"});
  h.machine.keyboard.Type("t");
  EXPECT_FALSE(h.Run());
  ExpectCurrents(h, " 5mA", " 0nA", " 5mA");
  // No tail of the first pass's longer texts (" 8.333mA") stands beside the new ones.
  EXPECT_EQ(h.Text(7, 10, 8), " 5mA    ");
  EXPECT_EQ(h.Text(7, 28, 8), " 0nA    ");
  ExpectSigns(h, "-++-");
  ExpectArrowsOrPicture(h, {"→", "", "↓"});  // nothing left of the first pass's arrows
  ExpectText(h, 21, 3,
             " Vth=-(V1∙R2+V2∙R1)÷(R1+R2) ▐  Rth=R1∙R2÷(R1+R2)  ▌   Vab=R3÷(R3+Rth)∙Vth   ",
             AttributeOf(0, 6));
  ExpectText(h, 18, 56, "T", 12);
  ExpectText(h, 18, 6, "7.50V    ", 12);
}

// A negative current's nA text is wider than the usual eight cells; the repeat's shorter
// text still replaces all of it.
TEST(TheveninNorton, RepeatReplacesAWideNegativeCurrent) {
  Harness h;
  TypeFromMainMenu(h.machine.keyboard, Problem{.r1 = "-2k"}, "t");
  TypeRepeat(h.machine.keyboard, Problem{});
  h.machine.keyboard.Type("t");
  EXPECT_FALSE(h.Run());
  EXPECT_EQ(h.Text(7, 10, 13), " 8.333mA     ");
}

TEST(TheveninNorton, FromTheMainMenuAfterARepeatTheInputBoxIsDrawnAgain) {
  Harness h;
  TypeFromMainMenu(h.machine.keyboard, Problem{}, "n");
  TypeRepeat(h.machine.keyboard, Problem{});
  h.machine.keyboard.Type("nm11");
  EXPECT_FALSE(h.Run());  // R1's field is open
  EXPECT_FALSE(Values(h).repeating);
  ExpectText(h, 11, 48, "[ Input Values ]", 10);
}

// ---- Failures ----------------------------------------------------------------------------------

// A first pass of case 1, then a repeat with R2 = R3 = 0, which shorts V2: the branch
// currents (over R1∙R2 + R2∙R3 + R3∙R1) fail and show a marker, never the first pass's
// numbers; Vth and Rth are still defined.
void TypeZeroLoadRepeat(ScriptedKeyboard& keys) {
  TypeFromMainMenu(keys, Problem{}, "n");
  TypeRepeat(keys, Problem{.r2 = "00", .r3 = "00"});
}

TEST(TheveninNorton, ZeroDenominatorsShowTheErrorLineAndMarkersInsteadOfCurrents) {
  Harness h;
  InstallPictures(h.machine);
  TypeZeroLoadRepeat(h.machine.keyboard);
  ErrorLineCounter errors(h.program.screen);
  EXPECT_FALSE(h.Run());       // waits at the choice
  EXPECT_EQ(errors.count, 3);  // I1, I2 and I3
  ExpectText(h, 25, kFormulaErrorColumn, kFormulaErrorLine, 15);
  const TheveninNortonProblem& v = Values(h);
  EXPECT_FALSE(v.Computed(TheveninResult::kI1));
  EXPECT_EQ(v.vth, -5.0f);  // a is tied to V2's - terminal
  EXPECT_EQ(v.rth, 0.0f);
  ExpectCurrents(h, "---     ", "---     ", "---     ");
  ExpectArrowsOrPicture(h, {"", "", ""});
}

TEST(TheveninNorton, NortonPanelWithoutNortonEquivalentShowsMarkers) {
  Harness h;
  TypeZeroLoadRepeat(h.machine.keyboard);
  h.machine.keyboard.Type("n");
  ErrorLineCounter errors(h.program.screen);
  EXPECT_FALSE(h.Run());
  EXPECT_EQ(errors.count, 3 + 1);  // In (V2÷R2) as well; IR3 is not tried without In
  EXPECT_EQ(Values(h).FailureOf(TheveninResult::kIR3).reason,
            "IR3 needs In, which could not be computed");
  ExpectText(h, 19, 5, "---     ", 12);
  ExpectText(h, 19, 32, "---     ", 12);
  ExpectText(h, 18, 18, "   0.000Ω", 12);
}

}  // namespace
}  // namespace orvex::testing

namespace orvex::testing {
namespace {

// "T" and "N" at the result menu switch the equivalent without typing anything again: the
// screen is the one a run that chose that equivalent shows, and the result menu waits.
TEST(TheveninNorton, ResultMenuSwitchesTheEquivalentPanel) {
  for (const auto& [first, then] : {std::pair{"t", "n"}, {"n", "t"}, {"t", "t"}}) {
    SCOPED_TRACE(std::string(first) + " then " + then);
    Harness switched;
    InstallPictures(switched.machine);
    TypeFromMainMenu(switched.machine.keyboard, Problem{.polarity = "3"}, first);
    switched.machine.keyboard.Type(then);
    EXPECT_FALSE(switched.Run());
    Harness direct;
    InstallPictures(direct.machine);
    TypeFromMainMenu(direct.machine.keyboard, Problem{.polarity = "3"}, then);
    EXPECT_FALSE(direct.Run());
    for (int row = 1; row <= 25; ++row) {
      if (row == 22) continue;  // the clock
      EXPECT_EQ(switched.Row(row), direct.Row(row)) << row;
    }
    EXPECT_EQ(switched.program.problem, orvex::Problem::kTheveninNorton);
  }
}

}  // namespace
}  // namespace orvex::testing
