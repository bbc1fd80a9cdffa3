#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Speaker.h"
#include "platform/SoundFixture.h"

namespace orvex::testing {
namespace {

using SpeakerTest = SoundTest;

TEST_F(SpeakerTest, ForegroundToneWaitsForTheSoundBeforeItThenReturnsWhileItSounds) {
  speaker.PlayTone(440, 2);
  EXPECT_EQ(Elapsed(), 0);
  speaker.PlayTone(0, 1);  // a rest still takes its time
  EXPECT_NEAR(Elapsed(), 2 * kTick, 1e-9);
  speaker.PlayTone(1000, 0.05);
  EXPECT_NEAR(Elapsed(), 3 * kTick, 1e-9);
  speaker.PlayTone(37, 1);
  EXPECT_NEAR(Elapsed(), 3.05 * kTick, 1e-9);

  auto tones = Tones();
  ASSERT_EQ(tones.size(), 3u);
  EXPECT_NEAR(tones[0].frequency, 440.1254149760, 1e-6);  // divisor 2711
  EXPECT_NEAR(tones[0].end, 2 * kTick, 1e-9);
  EXPECT_NEAR(tones[1].frequency, 1000.1508801341, 1e-6);  // divisor 1193
  EXPECT_NEAR(tones[1].start, 3 * kTick, 1e-9);
  EXPECT_NEAR(tones[1].end - tones[1].start, 0.05 * kTick, 1e-9);  // a 2.7 ms click
  EXPECT_NEAR(tones[2].frequency, 37.0001240387, 1e-6);
}

TEST_F(SpeakerTest, ScreenIsShownBeforeEveryWaitAndForegroundTone) {
  int shown = machine.display.presentCount;
  speaker.PlayTone(440, 1);  // starts at once, with the screen as drawn
  EXPECT_EQ(machine.display.presentCount, shown + 1);
  speaker.PlayTone(440, 1);  // waits for the first, then starts
  EXPECT_GE(machine.display.presentCount, shown + 2);

  speaker.SetBackground(true);
  machine.clock.SleepUntil(speaker.QueueEnd());
  shown = machine.display.presentCount;
  for (int i = 0; i < 33; ++i) speaker.PlayTone(440, 1);  // queued without a wait
  EXPECT_EQ(machine.display.presentCount, shown);
  speaker.PlayTone(440, 1);  // the queue is full
  EXPECT_EQ(machine.display.presentCount, shown + 1);
}

TEST_F(SpeakerTest, BackgroundQueuesAtOnceUntilThirtyTwoTonesWait) {
  speaker.SetBackground(true);
  // The first tone starts at once; 32 more fit in the queue behind it.
  for (int i = 0; i < 33; ++i) speaker.PlayTone(500 + i, 1);
  EXPECT_EQ(Elapsed(), 0);
  speaker.PlayTone(2000, 1);  // waits until the second tone leaves the queue
  EXPECT_NEAR(Elapsed(), kTick, 1e-9);
  speaker.PlayTone(2100, 1);  // and the next waits for the third
  EXPECT_NEAR(Elapsed(), 2 * kTick, 1e-9);

  auto tones = Tones();
  ASSERT_EQ(tones.size(), 35u);
  for (std::size_t i = 0; i < tones.size(); ++i) {
    EXPECT_NEAR(tones[i].start, static_cast<double>(i) * kTick, 1e-9) << i;
  }
}

TEST_F(SpeakerTest, DurationZeroStopsAllSoundAndEmptiesTheQueue) {
  speaker.SetBackground(true);
  for (int i = 0; i < 5; ++i) speaker.PlayTone(700, 10);
  machine.clock.Advance(0.1);
  speaker.PlayTone(700, 0);
  EXPECT_EQ(machine.sound.silences, 1);
  EXPECT_DOUBLE_EQ(speaker.QueueEnd(), machine.clock.Now());

  speaker.SetBackground(false);
  speaker.PlayTone(800, 1);  // nothing left to wait for
  EXPECT_NEAR(Elapsed(), 0.1, 1e-12);
  EXPECT_NEAR(Tones().back().start, 0.1, 1e-12);
}

TEST_F(SpeakerTest, RefusesFrequenciesTheTimerCannotMakeAndBadDurations) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double frequency;
    double ticks;
  } refused[] = {{1, 1},   {36, 1},   {36.9, 1},  {-1, 1},      {32768, 1},
                 {nan, 1}, {440, -1}, {440, nan}, {440, 65536}, {20, 0}};
  for (const auto& call : refused) {
    SCOPED_TRACE(::testing::Message() << call.frequency << " Hz, " << call.ticks << " ticks");
    ExpectIllegalFunctionCall([&] { speaker.PlayTone(call.frequency, call.ticks); });
  }
  EXPECT_TRUE(machine.sound.tones.empty());
  EXPECT_EQ(machine.sound.silences, 0);
  EXPECT_EQ(speaker.QueueEnd(), 0);

  speaker.SetBackground(true);
  for (double frequency : {0.0, 37.0, 32767.0}) speaker.PlayTone(frequency, 1);
  EXPECT_EQ(machine.sound.tones.size(), 2u);
}

}  // namespace
}  // namespace orvex::testing
