/*
 * Tests waits, key reading and Beep against a HeadlessMachine, whose clock, keyboard, display and
 * sound record what happened so elapsed time and tones can be checked. Each test gets a new
 * fixture, so the clock and the recorded tones start fresh.
 */
#include <gtest/gtest.h>

#include "platform/Headless.h"
#include "screen/Keys.h"

namespace orvex {
namespace {

// The machine must be declared before console, because console is built from machine.platform()
// and members are initialised in declaration order.
class KeysTest : public ::testing::Test {
 protected:
  HeadlessMachine machine;
  Console console{machine.platform()};
  double Elapsed(double since) { return machine.clock.Now() - since; }
};

TEST_F(KeysTest, ZeroWaitsReturnAtOnce) {
  double start = machine.clock.Now();
  WaitTicks(console, 0);
  WaitSeconds(console, 0);
  EXPECT_EQ(Elapsed(start), 0);
}

// A wait of n ticks ends on a tick boundary, so from a start part-way through a tick it lasts more
// than n-1 ticks and at most n.
TEST_F(KeysTest, TickWaitsEndOnATickBoundary) {
  for (int n : {1, 2, 6, 18}) {
    double start = machine.clock.Now();
    WaitTicks(console, n);
    double ticks = Elapsed(start) * kTicksPerSecond;
    EXPECT_GT(ticks, n - 1) << n;
    EXPECT_LE(ticks, n + 1e-6) << n;
    // Moving on 0.013 s puts the next wait's start inside a tick rather than on a boundary.
    machine.clock.Advance(0.013);  // start the next wait part-way through a tick
  }
}

TEST_F(KeysTest, ASecondIsEighteenTicks) {
  // Starting on a tick boundary makes the one-second wait exactly 18 whole ticks.
  machine.clock.SleepUntil(Clock::TickTime(machine.clock.Ticks() + 1));
  double start = machine.clock.Now();
  WaitSeconds(console, 1);
  EXPECT_NEAR(Elapsed(start), 18 / kTicksPerSecond, 1e-6);  // about 0.989 s
}

// PollKey returns at once with an empty string. WaitKey blocks until the key pressed at 2.5 s and
// returns an extended key as two bytes: a zero, then code 59.
TEST_F(KeysTest, PollReturnsEmptyAtOnceAndWaitKeyWaitsForTheKey) {
  double start = machine.clock.Now();
  EXPECT_EQ(PollKey(console), "");
  machine.keyboard.Press(ExtendedKey(59), 2.5);
  EXPECT_EQ(WaitKey(console), std::string("\0;", 2));
  EXPECT_NEAR(Elapsed(start), 2.5, 1e-9);
}

// The cell stored before waiting must already be on the display, so WaitKey shows the screen
// before it blocks.
TEST_F(KeysTest, WaitingShowsTheScreenFirst) {
  console.screen.Store(0, MakeCell('Q', 7));
  machine.keyboard.Press("a", 1);
  WaitKey(console);
  EXPECT_EQ(CellChar(machine.display.shown[0]), 'Q');
}

TEST_F(KeysTest, BeepIsThreeOneTickTones) {
  Beep(console);
  ASSERT_EQ(machine.sound.tones.size(), 3u);
  EXPECT_NEAR(machine.sound.tones[0].frequency, 1000, 1);
  EXPECT_NEAR(machine.sound.tones[1].frequency, 1500, 1);
  EXPECT_NEAR(machine.sound.tones[2].frequency, 600, 1);
  for (const auto& tone : machine.sound.tones) {
    EXPECT_NEAR(tone.end - tone.start, 1 / kTicksPerSecond, 1e-9);
  }
}

}  // namespace
}  // namespace orvex
