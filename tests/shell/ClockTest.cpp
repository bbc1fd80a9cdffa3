#include <gtest/gtest.h>

#include <vector>

#include "Harness.h"
#include "effects/DateClock.h"
#include "screen/Keys.h"
#include "screen/Text.h"
#include "shell/MainMenu.h"

namespace orvex::testing {
namespace {

constexpr int kClockClose = CellIndex(22, 47);

// Records the virtual time of every ClockTick (its closing bracket on row 22).
class ClockLog {
 public:
  explicit ClockLog(Harness& h) {
    h.program.screen.onStore = [this, &h](int k) {
      if (k == kClockClose && CellChar(h.program.screen.Cell(k)) == 198) {
        times.push_back(h.machine.clock.Now());
      }
    };
  }
  std::vector<double> times;
};

TEST(ClockTick, WritesBracketsAndTheClockOnRow22Only) {
  Harness h;
  Screen& s = h.program.screen;
  for (int k = 0; k < kCells; ++k) s.Store(k, MakeCell('.', 0x13));
  ClockTick(h.program);
  EXPECT_EQ(h.Text(22, 33, 15), "╡ 2:05:33 PM  ╞");
  EXPECT_EQ(h.Attr(22, 33), 4);
  EXPECT_EQ(h.Attr(22, 34), 10);
  EXPECT_EQ(h.Attr(22, 46), 10);
  EXPECT_EQ(h.Attr(22, 47), 4);
  for (int k = 0; k < kCells; ++k) {
    if (k >= CellIndex(22, 33) && k <= kClockClose) continue;
    ASSERT_EQ(s.Cell(k), MakeCell('.', 0x13)) << k;
  }
  // The clock leaves the cursor and colours as its last writes set them.
  EXPECT_EQ(s.foreground, 4);
  EXPECT_EQ(s.background, 0);
  EXPECT_EQ(s.cursor.row, 22);
  EXPECT_EQ(s.cursor.col, 34);
}

TEST(ClockDelivery, OnlyBetweenStepsWithEventsMerged) {
  Harness h;
  Program& p = h.program;
  ClockLog log(h);
  VirtualClock& clock = h.machine.clock;
  double start = clock.Now();

  p.Step([&] { p.TimerOn(); });
  // A long toolkit routine: three events fall due inside it and none is delivered there.
  p.Step([&] {
    clock.Advance(3.5);
    EXPECT_TRUE(log.times.empty());
  });
  p.Step([] {});
  EXPECT_EQ(log.times, (std::vector<double>{start + 3.5}));
  p.Step([] {});
  EXPECT_EQ(log.times.size(), 1u);
  // The events keep their one-second rhythm from the timer-on step.
  clock.Advance(0.4);
  p.Step([] {});
  EXPECT_EQ(log.times.size(), 1u);
  clock.Advance(0.2);
  p.Step([] {});
  EXPECT_EQ(log.times.size(), 2u);
}

TEST(ClockDelivery, OffAndStoppedTimersDeliverNothingUntilSwitchedOn) {
  Harness h;
  Program& p = h.program;
  ClockLog log(h);
  VirtualClock& clock = h.machine.clock;

  clock.Advance(5);
  p.Step([] {});
  EXPECT_TRUE(log.times.empty());  // never switched on

  p.TimerOn();
  p.timer.Stop();
  clock.Advance(5);
  p.Step([] {});
  EXPECT_TRUE(log.times.empty());
  p.Step([&] { p.TimerOn(); });
  p.Step([] {});
  EXPECT_EQ(log.times.size(), 1u);

  p.timer.Off();
  clock.Advance(5);
  p.Step([] {});
  p.Step([&] { p.TimerOn(); });
  p.Step([] {});
  EXPECT_EQ(log.times.size(), 1u);  // switched off, not stopped: nothing was kept
}

TEST(ClockDelivery, KeyWaitServesEverySecondAtItsTime) {
  Harness h;
  ClockLog log(h);
  double start = h.machine.clock.Now();
  h.program.TimerOn();
  h.machine.keyboard.Press("x", 3.5);
  EXPECT_EQ(ReadKeyCode(h.program), 'x');
  EXPECT_EQ(log.times, (std::vector<double>{start + 1, start + 2, start + 3}));
  EXPECT_EQ(h.Text(22, 34, 13), ClockInWords("14:05:36"));
}

}  // namespace
}  // namespace orvex::testing
