#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Harness.h"
#include "SolverScenario.h"
#include "screen/Keys.h"
#include "shell/PictureFiles.h"

namespace orvex::testing {
namespace {

// Main menu "4", any key at the picture, then the six values.
void SolveMillman(Harness& h, std::initializer_list<std::string_view> values) {
  InstallPicture(h.machine, page::kMillman, kPictureCell);
  h.machine.keyboard.Type("4 " + Entries(values));
}

void Repeat(Harness& h, std::initializer_list<std::string_view> values) {
  h.machine.keyboard.Type("r" + Retyped(Entries(values)));
}

struct Solution {
  const char* vxyLine;  // row 11 from column 51
  const char* picture;  // sign and value of Vxy, row 12 from column 32
  const char* upper;    // Vxy marks at (7, 36) and (18, 36)
  const char* lower;
  const char* arrow;    // IR2 direction at (13, 21)
  const char* current;  // IR2 from row 12 column 61
};

// The current's slot after its label, up to the box border, without trailing blanks: what
// a longer earlier text might have left there shows.
std::string Current(const Harness& h) {
  EXPECT_EQ(h.Text(12, 51, 10), "  IR2 =   ");
  EXPECT_EQ(h.Text(12, 78, 1), "│");
  std::string slot = h.Text(12, 61, 17);
  return slot.substr(0, slot.find_last_not_of(' ') + 1);
}

void ExpectSolution(const Harness& h, const Solution& s) {
  EXPECT_EQ(h.Text(11, 51, 17), s.vxyLine);
  EXPECT_EQ(h.Text(12, 32, 9), s.picture);
  EXPECT_EQ(h.Text(12, 41, 1), "│");
  EXPECT_EQ(h.Attr(12, 41), 10);
  EXPECT_EQ(h.Text(7, 36, 1), s.upper);
  EXPECT_EQ(h.Text(18, 36, 1), s.lower);
  EXPECT_EQ(h.Text(13, 21, 4), std::string(s.arrow) + "IR2");
  EXPECT_EQ(Current(h), s.current);
}

struct WorkedExample {
  const char* name;
  std::array<std::string_view, 6> values;  // V1, V2, V3, R1, R2, R3
  Solution solution;
};

TEST(Millman, WorkedExamplesShowVxyMarksArrowAndIR2) {
  const WorkedExample kExamples[] = {
      {"one source",
       {"10", "0", "0", "1k", "1k", "1k"},
       {"  Vxy =     3.33V", " 3.33V   ", "+", "-", "↑", " 3.333mA"}},
      {"three sources",
       {"12", "6", "-6", "100", "100", "100"},
       // Vxy is below V2: branch 2's current runs up, its electrons down.
       {"  Vxy =     4.00V", " 4.00V   ", "+", "-", "↓", " 20mA"}},
      {"negative node voltage",
       {"-12", "0", "0", "100", "100", "100"},
       {"  Vxy = -   4.00V", " 4.00V   ", "-", "+", "↓", " 40mA"}},
      // No current: no arrow beside IR2.
      {"all sources zero",
       {"0", "0", "0", "1k", "1k", "1k"},
       {"  Vxy =    0.00nV", "   0.00nV", "+", "-", " ", " 0nA"}},
      {"tiny positive node voltage",
       {"1p", "0", "0", "1k", "1k", "1k"},
       {"  Vxy =  333.33fV", " 333.33fV", "+", "-", "↑", " 3.333E-16A"}},
      {"a picovolt",
       {"3p", "0", "0", "1k", "1k", "1k"},
       {"  Vxy =    1.00pV", "   1.00pV", "+", "-", "↑", " 1fA"}},
      {"half a volt in both places",
       {"1.5", "0", "0", "1k", "1k", "1k"},
       {"  Vxy =  500.00mV", " 500.00mV", "+", "-", "↑", " 500µA"}},
  };
  for (const WorkedExample& example : kExamples) {
    SCOPED_TRACE(example.name);
    Harness h;
    const auto& v = example.values;
    SolveMillman(h, {v[0], v[1], v[2], v[3], v[4], v[5]});
    EXPECT_FALSE(h.Run());
    ExpectSolution(h, example.solution);
  }
}

TEST(Millman, MarksAndArrowBlinkInLightGreen) {
  Harness h;
  SolveMillman(h, {"-12", "0", "0", "100", "100", "100"});
  h.Run();
  EXPECT_EQ(h.Attr(7, 36), 138);
  EXPECT_EQ(h.Attr(18, 36), 138);
  EXPECT_EQ(h.Attr(13, 21), 138);
  EXPECT_EQ(h.Attr(13, 24), 138);
  EXPECT_EQ(h.Attr(11, 60), 12);
  EXPECT_EQ(h.Attr(12, 61), 12);
  EXPECT_EQ(h.Attr(12, 33), 15);
}

TEST(Millman, EchoesEveryValueIntoThePicture) {
  Harness h;
  SolveMillman(h, {"5m", "-2", "0", "1k", "2m", "470"});
  h.Run();
  // Source texts without their "-", the sign carried by the marks.
  EXPECT_EQ(h.Text(17, 9, 5), "5mV  ");
  EXPECT_EQ(h.Text(17, 20, 4), "2V  ");
  EXPECT_EQ(h.Text(17, 31, 4), "0V  ");
  EXPECT_EQ(h.Text(15, 8, 1) + h.Text(18, 8, 1), "+-");
  EXPECT_EQ(h.Text(15, 19, 1) + h.Text(18, 19, 1), "-+");
  EXPECT_EQ(h.Text(15, 30, 1) + h.Text(18, 30, 1), "+-");
  EXPECT_EQ(h.Attr(15, 19), 15);
  EXPECT_EQ(h.Attr(17, 20), 15);
  // Resistance texts, mega written with a capital M.
  EXPECT_EQ(h.Text(10, 7, 5), "1kΩ  ");
  EXPECT_EQ(h.Text(10, 18, 5), "2MΩ  ");
  EXPECT_EQ(h.Text(10, 29, 6), "470Ω  ");
}

// The letter of a negative entry applies: -5m is -5 mV, drawn as 5mV under reversed marks.
TEST(Millman, ANegativeEntryTakesItsLetter) {
  Harness h;
  SolveMillman(h, {"-5m", "0", "0", "1k", "1k", "1k"});
  h.Run();
  EXPECT_EQ(h.Text(17, 9, 5), "5mV  ");
  EXPECT_EQ(h.Text(15, 8, 1) + h.Text(18, 8, 1), "-+");
  ExpectSolution(h, {"  Vxy = -  1.67mV", "   1.67mV", "-", "+", "↓", " 1.666µA"});
}

TEST(Millman, DataEntryBoxPromptsAndBanner) {
  Harness h;
  SolveMillman(h, {"1", "2", "3", "1k", "1k", "1k"});
  h.Run();
  EXPECT_EQ(h.Text(24, 28, 28), Repeated("═", 28));
  EXPECT_EQ(h.Attr(24, 28), 4);
  EXPECT_EQ(h.Text(4, 41, 18), "╒══[ Data Entry ]═");
  EXPECT_EQ(h.Text(13, 41, 1), "╘");
  EXPECT_EQ(h.Text(13, 78, 1), "╛");
  EXPECT_EQ(h.Attr(4, 41), 10);
  EXPECT_EQ(h.Text(6, 41, 2), "╞═");
  EXPECT_EQ(h.Text(10, 78, 1), "╡");
  EXPECT_EQ(h.Text(5, 50, 13), "Voltage #3  ±");
  EXPECT_EQ(h.Attr(5, 50), 7);
  EXPECT_EQ(h.Text(5, 66, 1), "3");
  EXPECT_EQ(h.Text(7, 49, 12), " R1 in Ohms=");
  EXPECT_EQ(h.Text(9, 49, 12), " R3 in Ohms=");
  EXPECT_EQ(h.Attr(9, 51), 7);
  EXPECT_EQ(h.Text(21, 3, 76),
            "    Vxy=(V1÷R1+V2÷R2+V3÷R3)÷(1÷R1+1÷R2+1÷R3)    ▌    IR2=(Vxy-V2)÷R2        ");
  EXPECT_EQ(h.Attr(21, 3), 16 * 6);
}

// A failed formula goes through the error trap; its result and everything computed from it
// show a marker, and no mark or arrow of the earlier run stays.
TEST(Millman, FailedFormulasShowMarkersNotStaleValues) {
  struct Case {
    const char* name;
    std::array<std::string_view, 6> values;
    int messages;
  };
  const Case kCases[] = {
      // 1/R1 fails; the left-out V1 term spares the sum.
      {"R1 zero with V1 zero", {"0", "6", "0", "00", "1k", "1k"}, 1},
      // 1/R2 fails; the V2 term is the one left out.
      {"R2 zero", {"12", "0", "0", "100", "00", "100"}, 1},
      // Only the first zero source's term is left out: 0/R2 fails as well.
      {"R2 zero with V1 and V2 zero", {"0", "0", "6", "1k", "00", "1k"}, 2},
      {"conductances cancel", {"10", "0", "0", "200", "200", "-100"}, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Harness h;
    SolveMillman(h, {"-12", "0", "0", "100", "100", "100"});
    const auto& v = c.values;
    Repeat(h, {v[0], v[1], v[2], v[3], v[4], v[5]});
    ErrorLineCounter errors(h.program.screen);
    h.Run();
    EXPECT_EQ(errors.count, c.messages);
    ExpectSolution(h, {"  Vxy =  ---     ", " ---     ", " ", " ", " ", "---"});
    EXPECT_EQ(h.Text(25, 3, 16), "        [R]epeat");
  }
}

TEST(Millman, RepeatKeepsThePreviousRunUntilOverwritten) {
  Harness h;
  SolveMillman(h, {"10", "0", "0", "1k", "1k", "1k"});
  h.machine.keyboard.Type("r" + Retyped(Entries({"-12"})));
  h.Run();  // stops while the second source is asked for
  EXPECT_EQ(h.Text(11, 51, 17), "  Vxy =     3.33V");
  EXPECT_EQ(Current(h), " 3.333mA");
  EXPECT_EQ(h.Text(13, 21, 1), "↑");
  EXPECT_EQ(h.Text(10, 7, 5), "1kΩ  ");
  EXPECT_EQ(h.Text(17, 9, 5), "12V  ");
  EXPECT_EQ(h.Text(15, 8, 1), "-");
  EXPECT_EQ(h.Text(5, 50, 13), "Voltage #2  ±");
}

TEST(Millman, RepeatSolvesWithTheNewValues) {
  Harness h;
  SolveMillman(h, {"10", "0", "0", "1k", "1k", "1k"});
  Repeat(h, {"-12", "0", "0", "100", "100", "100"});
  h.Run();
  ExpectSolution(h, {"  Vxy = -   4.00V", " 4.00V   ", "-", "+", "↓", " 40mA"});
  EXPECT_EQ(h.Text(10, 7, 6), "100Ω  ");
}

}  // namespace
}  // namespace orvex::testing
