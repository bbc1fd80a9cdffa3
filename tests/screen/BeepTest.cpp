#include <gtest/gtest.h>

#include "effects/Tunes.h"
#include "platform/SoundFixture.h"
#include "screen/Keys.h"

namespace orvex::testing {
namespace {

using BeepTest = SoundTest;

constexpr double kBeepPitches[] = {1000.1508801341, 1500.8553459119, 600.1911468813};

void ExpectBeepFrom(const std::vector<RecordedTone>& tones, std::size_t first, double start) {
  ASSERT_GE(tones.size(), first + 3);
  for (std::size_t i = 0; i < 3; ++i) {
    const RecordedTone& tone = tones[first + i];
    EXPECT_NEAR(tone.frequency, kBeepPitches[i], 1e-6) << i;
    EXPECT_NEAR(tone.start, start + static_cast<double>(i) * kTick, 1e-9) << i;
    EXPECT_NEAR(tone.end, start + static_cast<double>(i + 1) * kTick, 1e-9) << i;
  }
}

TEST_F(BeepTest, InForegroundHoldsTheCallerTwoTickPeriods) {
  Beep(console);
  EXPECT_NEAR(Elapsed(), 2 * kTick, 1e-9);  // about 110 ms; the last tone is still sounding
  EXPECT_EQ(Tones().size(), 3u);
  ExpectBeepFrom(Tones(), 0, 0);
}

TEST_F(BeepTest, AfterTheBlipIsQueuedWithoutAnyWait) {
  WrongKeyTune(console);
  Beep(console);
  EXPECT_EQ(Elapsed(), 0);
  EXPECT_EQ(Tones().size(), 5u);
  ExpectBeepFrom(Tones(), 2, 0.125);
}

TEST_F(BeepTest, KeysTypedAheadShareTheBeepStillSounding) {
  // Two refused keys wait behind the first: their Beeps fall within the first one's tones.
  machine.keyboard.Paste("ab", t0);
  Beep(console);
  EXPECT_TRUE(machine.keyboard.KeyWaiting());
  Beep(console);
  Beep(console);
  EXPECT_EQ(Tones().size(), 3u);
  EXPECT_NEAR(Elapsed(), 2 * kTick, 1e-9);

  // With no key waiting, a Beep sounds in full again, after the one still sounding.
  machine.keyboard.Poll();
  machine.keyboard.Poll();
  Beep(console);
  EXPECT_EQ(Tones().size(), 6u);
  ExpectBeepFrom(Tones(), 3, 3 * kTick);
}

TEST_F(BeepTest, AWaitingKeyAloneDoesNotSilenceABeep) {
  // Another sound queued after the last Beep, or a Beep that has ended: the next one sounds.
  machine.keyboard.Paste("abc", t0);
  Beep(console);
  WrongKeyTune(console);
  Beep(console);
  EXPECT_EQ(Tones().size(), 8u);
  machine.clock.Advance(1);
  Beep(console);
  EXPECT_EQ(Tones().size(), 11u);
}

}  // namespace
}  // namespace orvex::testing
