/*
 * Tests Program::Formula, Program::Step and ReadKeyCode. Formula stores a computed Real into a
 * float only when the whole line ran without a trapped fault; otherwise it keeps the old value,
 * writes an error line and waits about a second. Step runs one action, abandons the rest of it on
 * an illegal call and lets the next Step run; between steps it draws the clock, but only while the
 * timer is on. ReadKeyCode reduces a key's text to its last byte.
 */
#include <gtest/gtest.h>

#include "Harness.h"
#include "screen/Text.h"
#include "shell/MainMenu.h"

namespace orvex::testing {
namespace {

TEST(Step, AFailedFormulaKeepsItsValueShowsTheErrorAndWaitsASecond) {
  Harness h;
  Program& p = h.program;
  // A known starting value, so an unchanged result can be seen.
  float kept = 2.5f;
  float zero = 0;
  double start = h.machine.clock.Now();
  p.Formula(kept, [&] { return Real(1) / zero; });
  EXPECT_EQ(kept, 2.5f);
  EXPECT_TRUE(h.ShowsErrorLine()) << h.Row(25);
  // The error text is drawn in attribute 15 at kFormulaErrorColumn, and the screen colours end at
  // 15 on 0.
  EXPECT_EQ(h.Attr(25, kFormulaErrorColumn), 15);
  EXPECT_EQ(p.screen.foreground, 15);
  EXPECT_EQ(p.screen.background, 0);
  double waited = h.machine.clock.Now() - start;
  // The wait is more than 17 ticks and at most 18, with 1e-9 allowed for floating-point error.
  EXPECT_GT(waited, 17 / kTicksPerSecond);
  EXPECT_LE(waited, 18 / kTicksPerSecond + 1e-9);
}

TEST(Step, FormulaFaultsAnywhereInTheLineAreTrapped) {
  struct Case {
    const char* name;
    Real (*line)();
  };
  const Case cases[] = {
      {"0/0", [] { return Real(0) / Real(0); }},
      {"x/0 hidden by a later division", [] { return Real(1) / (Real(1) / Real(0) + 1); }},
      {"beyond single precision", [] { return Real(1e30) * Real(1e30); }},
      {"rounds outside single precision", [] { return Real(3.5e38); }},
  };
  for (const auto& c : cases) {
    Harness h;
    float value = 7;
    h.program.Formula(value, c.line);
    EXPECT_EQ(value, 7) << c.name;
    EXPECT_TRUE(h.ShowsErrorLine()) << c.name;
  }
}

TEST(Step, AGoodFormulaIsStoredInSinglePrecision) {
  Harness h;
  float value = 0;
  h.program.Formula(value, [] { return Real(1) / Real(3); });
  // The stored value equals the float quotient exactly.
  EXPECT_EQ(value, 1.0f / 3.0f);
  // Success leaves row 25 fully blank.
  EXPECT_EQ(h.Row(25), std::string(80, ' '));
}

TEST(Step, AnIllegalCallAbandonsTheRestOfTheStepOnly) {
  Harness h;
  bool after = false;
  bool next = false;
  h.program.Step([&] {
    // Row 26 is the illegal call, so the step stops before setting `after`.
    PrintAt(h.program.screen, 26, 1, 7, 0, "x");
    after = true;
  });
  h.program.Step([&] { next = true; });
  EXPECT_FALSE(after);
  EXPECT_TRUE(next);
}

TEST(Step, TheClockIsDeliveredBetweenStepsOnlyWhileTheTimerIsOn) {
  Harness h;
  Program& p = h.program;
  p.Step([&] {});
  // Five seconds pass with the timer off, yet nothing is drawn.
  h.machine.clock.Advance(5);
  p.Step([&] {});
  EXPECT_EQ(h.Text(22, 33, 1), " ");  // timer off: nothing
  p.TimerOn();
  h.machine.clock.Advance(3.5);  // three events fall due and merge into one
  int ticks = 0;
  // Counts stores to the clock's first cell only.
  h.program.screen.onStore = [&](int index) { ticks += index == CellIndex(22, 33); };
  p.Step([&] {});
  p.Step([&] {});
  // Two steps after 3.5 s still redraw the clock just once.
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(h.Text(22, 33, 1), "╡");
  EXPECT_EQ(h.Text(22, 47, 1), "╞");
}

TEST(ReadKeyCode, ReducesAKeyTextToItsLastByte) {
  const std::pair<std::string, int> cases[] = {{"1", 49},
                                               {";", 59},
                                               {std::string("\0;", 2), 59},
                                               {std::string("\0"
                                                            "1",
                                                            2),
                                                49}};
  for (const auto& [key, code] : cases) {
    Harness h;
    h.machine.keyboard.Press(key);
    EXPECT_EQ(ReadKeyCode(h.program), code);
  }
}

}  // namespace
}  // namespace orvex::testing
