#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Harness.h"
#include "SolverScenario.h"
#include "screen/Keys.h"
#include "shell/PictureFiles.h"

namespace orvex::testing {
namespace {

// Main menu "5", any key at the picture, then the values as typed (V1, V2, R1, R2, with any
// refused entries among them).
void SolveSuperposition(Harness& h, const std::string& entries) {
  InstallPicture(h.machine, page::kSuperposition, kPictureCell);
  h.machine.keyboard.Type("5 " + entries);
}

// The upper and lower polarity mark at a picture column; "░" is the picture's own cell.
std::string Marks(const Harness& h, int upperRow, int lowerRow, int col) {
  return h.Text(upperRow, col, 1) + h.Text(lowerRow, col, 1);
}

struct Picture {
  const char* v1;  // │V1│ from (11, 6), eight cells
  const char* v1Marks;
  const char* v2;  // │V2│ from (11, 27), eight cells
  const char* v2Marks;
  const char* vab;  // │Vab│ from (9, 16)
  const char* vabMarks;
  const char* result;  // signed Vab from (16, 56)
};

void ExpectPicture(const Harness& h, const Picture& p) {
  EXPECT_EQ(h.Text(11, 6, 8), p.v1);
  EXPECT_EQ(Marks(h, 10, 12, 6), p.v1Marks);
  EXPECT_EQ(h.Text(11, 27, 8), p.v2);
  EXPECT_EQ(Marks(h, 10, 12, 31), p.v2Marks);
  EXPECT_EQ(h.Text(9, 16, 8), p.vab);
  EXPECT_EQ(Marks(h, 8, 10, 18), p.vabMarks);
  EXPECT_EQ(h.Text(16, 43, 13), "Voltage Vab =");
  EXPECT_EQ(h.Text(16, 56, 15), p.result);
}

TEST(Superposition, WorkedExamplesShowMagnitudesMarksAndSignedResult) {
  struct Example {
    const char* name;
    std::array<std::string_view, 4> values;  // V1, V2, R1, R2
    Picture picture;
  };
  const Example kExamples[] = {
      {"two positive sources",
       {"12", "6", "1k", "2k"},
       {"  12.00V", "+-", "   6.00V", "+-", "  10.00V", "+-", "  10.00V       "}},
      {"negative second source",
       {"12", "-24", "100", "100"},
       {"  12.00V", "+-", "  24.00V", "-+", "   6.00V", "-+", "  -6.00V       "}},
      {"second source zero keeps the picture's marks",
       {"1", "0", "1k", "1k"},
       {"   1.00V", "+-", "  0.00nV", "░░", "500.00mV", "+-", "500.00mV       "}},
      {"both sources zero",
       {"0", "0", "1k", "1k"},
       {"  0.00nV", "-+", "  0.00nV", "░░", "  0.00nV", "░░", "  0.00nV       "}},
      {"microvolt sources and results read in microvolts",
       {"10u", "0", "1k", "1k"},
       {" 10.00µV", "+-", "  0.00nV", "░░", "  5.00µV", "+-", "  5.00µV       "}},
      {"a thousand volts fits its slot",
       {"-1e3", "0", "1k", "1k"},
       {"1000.00V", "-+", "  0.00nV", "░░", " 500.00V", "-+", "-500.00V       "}},
  };
  for (const Example& example : kExamples) {
    SCOPED_TRACE(example.name);
    Harness h;
    const auto& v = example.values;
    SolveSuperposition(h, Entries({v[0], v[1], v[2], v[3]}));
    EXPECT_FALSE(h.Run());
    ExpectPicture(h, example.picture);
  }
}

TEST(Superposition, ColoursOfValuesMarksAndResult) {
  Harness h;
  SolveSuperposition(h, Entries({"12", "-24", "100", "100"}));
  h.Run();
  for (auto [row, col] : {std::pair{11, 6}, {10, 6}, {11, 31}, {12, 31}, {9, 16}, {8, 18}}) {
    EXPECT_EQ(h.Attr(row, col), 15) << row << "," << col;
  }
  EXPECT_EQ(h.Attr(16, 43), 7);
  EXPECT_EQ(h.Attr(16, 56), 12);
}

TEST(Superposition, SourcesAboveSixHundredVoltsAreAskedAgain) {
  Harness h;
  SolveSuperposition(h, Entries({"601", "600", "601", "500", "1k", "1k"}));
  h.Run();
  ExpectPicture(h, {" 600.00V", "+-", " 500.00V", "+-", " 550.00V", "+-", " 550.00V       "});
}

TEST(Superposition, EchoesResistorsIntoThePicture) {
  Harness h;
  SolveSuperposition(h, Entries({"12", "6", "4.7k", "2m"}));
  h.Run();
  EXPECT_EQ(h.Text(4, 10, 7), "4.7kΩ  ");
  EXPECT_EQ(h.Text(4, 27, 5), "2MΩ  ");
  EXPECT_EQ(h.Attr(4, 10), 15);
}

TEST(Superposition, DataEntryBoxPromptsAndBanner) {
  Harness h;
  SolveSuperposition(h, Entries({"12", "6", "1k", "2k"}));
  h.Run();
  EXPECT_EQ(h.Text(24, 28, 28), Repeated("═", 28));
  EXPECT_EQ(h.Text(7, 39, 17), "╒══[ Data Entry ]");
  EXPECT_EQ(h.Text(17, 39, 1), "╘");
  EXPECT_EQ(h.Text(17, 77, 1), "╛");
  for (int row : {9, 11, 13, 15}) {
    EXPECT_EQ(h.Text(row, 39, 2) + h.Text(row, 77, 1), "╞═╡") << row;
    EXPECT_EQ(h.Attr(row, 40), 10) << row;
  }
  EXPECT_EQ(h.Text(8, 43, 25), "Source Voltage No. 1 = ± ");
  EXPECT_EQ(h.Text(10, 43, 25), "Source Voltage No. 2 = ± ");
  EXPECT_EQ(h.Text(12, 43, 17), "Resistor No. 1 = ");
  EXPECT_EQ(h.Text(14, 43, 17), "Resistor No. 2 = ");
  EXPECT_EQ(h.Attr(14, 43), 7);
  EXPECT_EQ(h.Text(21, 3, 76),
            "   Vab1=(R2÷(R1+R2))∙V1    ▌   Vab2=(R1÷(R1+R2))∙V2    ▌   Vab=Vab1+Vab2    ");
  EXPECT_EQ(h.Attr(21, 3), 16 * 6);
}

// Both partial voltages fail: Vab has no value and shows a marker, without marks, instead
// of the previous run's 10 V.
TEST(Superposition, OpposedResistorsGoThroughTheErrorTrap) {
  Harness h;
  SolveSuperposition(h, Entries({"12", "6", "1k", "2k"}));
  h.machine.keyboard.Type("r" + Retyped(Entries({"5", "5", "100", "-100"})));
  ErrorLineCounter errors(h.program.screen);
  h.Run();
  EXPECT_EQ(errors.count, 2);
  ExpectPicture(h, {"   5.00V", "+-", "   5.00V", "+-", "---     ", "░░", "---            "});
  EXPECT_EQ(h.Text(25, 3, 16), "        [R]epeat");
}

TEST(Superposition, RepeatKeepsThePreviousRunUntilOverwritten) {
  Harness h;
  SolveSuperposition(h, Entries({"12", "-24", "100", "100"}));
  h.machine.keyboard.Type("r" + Retyped(Entries({"5"})));
  h.Run();  // stops while V2 is asked for
  EXPECT_EQ(h.Text(11, 6, 8), "   5.00V");
  EXPECT_EQ(Marks(h, 10, 12, 6), "+-");
  EXPECT_EQ(h.Text(11, 27, 8), "  24.00V");
  EXPECT_EQ(h.Text(9, 16, 8), "   6.00V");
  EXPECT_EQ(h.Text(16, 56, 15), "  -6.00V       ");
  EXPECT_EQ(h.Text(4, 10, 6), "100Ω  ");
}

// A zero V2 or Vab has no polarity: the picture's own cells come back, as a fresh run shows
// them, instead of the previous run's marks; a zero V1 is marked like a negative one.
TEST(Superposition, RepeatWithZeroSourcesLeavesOnlyV1Marked) {
  Harness h;
  SolveSuperposition(h, Entries({"12", "6", "1k", "2k"}));
  h.machine.keyboard.Type("r" + Retyped(Entries({"0", "0", "1k", "1k"})));
  h.Run();
  ExpectPicture(h, {"  0.00nV", "-+", "  0.00nV", "░░", "  0.00nV", "░░", "  0.00nV       "});
}

// Cases a student met off the textbook path: small sources read in their own units, and a
// repeat with shorter texts leaves nothing of the earlier ones beside them.
TEST(Superposition, SmallSourcesAndShorterRepeatsReadRight) {
  const std::string first = Entries({"250m", "-5u", "-1e9", "47k"});
  Harness h;
  SolveSuperposition(h, first);
  h.Run();
  EXPECT_EQ(h.Text(11, 6, 8), "250.00mV");  // not "0V"
  EXPECT_EQ(h.Text(11, 27, 8), "  5.00µV");
  EXPECT_EQ(Marks(h, 10, 12, 31), "-+");
  EXPECT_EQ(h.Text(4, 10, 7), "-1e9Ω  ");

  Harness repeated;
  SolveSuperposition(repeated, first + "r" + Retyped(Entries({"5", "5", "1", "1"})));
  repeated.Run();
  EXPECT_EQ(repeated.Text(4, 10, 7), "1Ω     ");
  EXPECT_EQ(repeated.Text(4, 27, 7), "1Ω     ");
  EXPECT_EQ(repeated.Text(11, 6, 8), "   5.00V");
  EXPECT_EQ(repeated.Text(16, 56, 21), "   5.00V             ");
}

}  // namespace
}  // namespace orvex::testing
