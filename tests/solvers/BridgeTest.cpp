#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Harness.h"
#include "screen/Keys.h"
#include "shell/ResultMenu.h"
#include "solvers/SolverScenario.h"

namespace orvex::testing {
namespace {

const std::string kThreeChoiceLine =
    "        [R]epeat        ▌         [M]ain menu        ▌        [E]xit    W=wo";
const std::string kUnbalanced = "12\r1k\r2k\r2k\r1k\r500\r";

constexpr int kResultAttr = 12;  // light red on black

void InstallPages(Harness& h) {
  PageLibrary()
      .Page(page::kBridge, 'Q', 0x07)
      .Page(page::kHelpBridge, 'K', 0x1F)
      .Install(h.machine);
}

// From the main menu: the picture, any key, then the typed values.
void SolveBridge(Harness& h, const std::string& values) {
  InstallPages(h);
  RunWithKeys(h, "3 " + values);
}

TEST(Bridge, WorkedExamplesShowTheirResults) {
  struct Case {
    const char* name;
    std::string values;
    std::vector<CellText> cells;
  };
  const Case cases[] = {
      {"balanced",
       "10\r1k\r1k\r1k\r1k\r100\r",
       {
           {13, 9, "10V  ", 15},
           {13, 26, "100Ω  ", 15},
           {9, 61, "  0.00nV", kResultAttr},
           {10, 62, " 0nA", kResultAttr},
       }},
      {"unbalanced",
       kUnbalanced,
       {
           {13, 9, "12V  ", 15},
           {11, 8, "+", 15},
           {14, 8, "-", 15},
           {8, 34, "1kΩ  ", 15},
           {17, 34, "2kΩ  ", 15},
           {8, 17, "2kΩ  ", 15},
           {17, 17, "1kΩ  ", 15},
           {13, 26, "500Ω  ", 15},
           {9, 55, "Vab =", kResultAttr},
           {9, 61, "   1.09V", kResultAttr},
           {10, 55, "IR5 =", kResultAttr},
           {10, 62, " 2.181mA", kResultAttr},
           {4, 48, "[ Data Entry ]", AttributeOf(10, 8)},
           {5, 48, "Voltage (600 max)", 7},
           {6, 45, "╞", AttributeOf(10, 8)},
           {7, 53, "R5 in Ohms=", 7},
           {7, 66, "500", 15},
           {8, 50, "═", AttributeOf(10, 0)},
           {21, 3, "Va=(R4÷(R3+R4))∙Vs ▌ Vb=(R2÷(R1+R2))∙Vs ▌ IR5=│Va-Vb│÷(Rth+R5) ▌ Vab=IR5∙R5 ",
            AttributeOf(0, 6)},
           {24, 28, Repeated("═", 28), 4},
       }},
      // Va and Vb nearly cancel: the difference of the two rounded divider voltages would
      // give 943.83 µV and 3.382 µA; the nodal analysis gives 944.45 µV and 3.385 µA.
      {"nearly balanced keeps its digits",
       "150\r817\r903\r894\r988\r279\r",
       {
           {9, 61, "944.45µV", kResultAttr},
           {10, 62, " 3.385µA", kResultAttr},
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    SolveBridge(h, c.values);
    ExpectCells(h, c.cells);
    EXPECT_EQ(h.Text(25, 3, 76), kThreeChoiceLine);
    EXPECT_EQ(h.Text(1, 1, 1), "Q");
    // Row 25 was wiped before the menu line went on it, also where the line leaves it.
    EXPECT_EQ(h.Text(25, 1, 2), "  ");
  }
}

// A foreign unit letter ("2k" for volts) or a text that is not a number ("x10") is refused:
// the values used and echoed are those typed afterwards.
TEST(Bridge, EntriesThatAreNotValuesAreRefused) {
  Harness h;
  SolveBridge(h, "2k\r12\rx10\r1k\r2k\r2k\r1k\r500\r");
  EXPECT_EQ(h.Text(13, 9, 5), "12V  ");
  EXPECT_EQ(h.Text(8, 34, 5), "1kΩ  ");
  EXPECT_EQ(h.Text(10, 62, 8), " 2.181mA");
}

// The bridge wipes both halves of the screen at once, each from its top left.
TEST(Bridge, PictureComesInTwoHalves) {
  EXPECT_EQ(FirstStores(Entry::kBridge, 4), (std::vector<int>{0, 1040, 1, 1041}));
}

TEST(Bridge, SourceVoltageLimitAndPolarityMarks) {
  struct Case {
    std::string typed;
    std::string echo;  // at (13, 9); the picture's own cells when still asking
    std::string upper;
    std::string lower;
  };
  const Case cases[] = {
      {"601\r", "QQQQQ", "Q", "Q"},  // refused: the field is open again, nothing echoed
      {"601\r600\r", "600V ", "+", "-"},
      {"-50\r", "50V  ", "-", "+"},  // the marks carry the sign
      {"0\r", "0V  ", "+", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Harness h;
    SolveBridge(h, c.typed);
    EXPECT_EQ(h.Text(13, 9, static_cast<int>(c.echo.size())), c.echo);
    EXPECT_EQ(h.Text(11, 8, 1), c.upper);
    EXPECT_EQ(h.Text(14, 8, 1), c.lower);
  }
}

// Failed formulas show the error line, and every result computed from them shows a marker
// in its slot instead of a number, also when an earlier run left a value there.
TEST(Bridge, FailedFormulasShowMarkersNotStaleValues) {
  struct Case {
    const char* name;
    std::string earlier;  // a complete earlier run, or empty
    std::string values;
    int failures;
    std::string vab;
    std::string ir5;
  };
  const Case cases[] = {
      // Va and R34 fail; Vab, Rt, IR5 and VR5 depend on them.
      {"R3 = R4 = 0 first", "", "12\r1k\r2k\r00\r00\r500\r", 2, "short   ", "short   "},
      {"R3 = R4 = 0 after a run", kUnbalanced, "12\r1k\r2k\r00\r00\r500\r", 2, "short   ",
       "short   "},
      {"R1 = -R2 after a run", kUnbalanced, "12\r1k\r-1k\r1k\r1k\r500\r", 2, "short   ",
       "short   "},
      // Rt = 0: IR5 fails and VR5 with it.
      {"Rt = 0 after a run", kUnbalanced, "12\r1k\r1k\r1k\r1k\r-1k\r", 1, "---     ", "---     "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    SolveBridge(h, c.earlier);
    h.machine.keyboard.Type(Retyped(c.values));
    const double start = h.machine.clock.Now();
    EXPECT_EQ(RunUntil<Entry::kResultMenu3>(h, Entry::kBridgeRepeat), Entry::kResultMenu3);
    const double waited = h.machine.clock.Now() - start;
    EXPECT_GT(waited, 0.9 * c.failures);
    EXPECT_LT(waited, 1.1 * c.failures);
    EXPECT_TRUE(h.ShowsErrorLine());
    EXPECT_EQ(h.Text(9, 61, 17), c.vab + std::string(9, ' '));
    EXPECT_EQ(h.Text(10, 62, 16), c.ir5 + std::string(8, ' '));
  }
}

TEST(Bridge, RepeatOverwritesEachEchoAndKeepsTheBox) {
  Harness h;
  SolveBridge(h, kUnbalanced + "R" + Retyped("5\r"));
  ExpectCells(h, {
                     {13, 9, "5V   ", 15},  // the new text clears the longer old one
                     {8, 34, "1kΩ  ", 15},
                     {13, 26, "500Ω  ", 15},
                     {4, 48, "[ Data Entry ]", AttributeOf(10, 8)},
                 });
  EXPECT_EQ(h.Text(7, 53, 11), "R1 in Ohms=");
}

TEST(Bridge, RepeatCurrentReplacesALongerPreviousOne) {
  Harness h;
  SolveBridge(h, kUnbalanced + "R" + Retyped("10\r1k\r1k\r1k\r1k\r100\r"));
  EXPECT_EQ(h.Text(10, 62, 16), " 0nA" + std::string(12, ' '));  // was " 2.181mA"
}

}  // namespace
}  // namespace orvex::testing
