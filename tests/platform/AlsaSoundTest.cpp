/*
 * Checks sound output against the system clock. Opening the default output must print nothing to
 * stdout or stderr. With ALSA present, three more checks run: a tone plays on the default device,
 * and ALSA's file device captures a stream whose pace, timing and pitches are measured back.
 * Finally, Silence cuts a long tone short on the null device. Each device test skips itself when
 * its device cannot be opened.
 */
#include <gtest/gtest.h>

#include "platform/AlsaSound.h"
#include "platform/System.h"

#ifdef ORVEX_HAVE_ALSA
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "WaveMeasure.h"
#endif

namespace orvex::testing {
namespace {

TEST(SoundOutput, OpensWithoutPrintingAnything) {
  SystemClock clock;
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  auto sound = OpenSoundOutput(clock);
  sound.reset();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

#ifdef ORVEX_HAVE_ALSA

// Returns at once when t has already passed.
void SleepUntil(Clock& clock, double t) {
  double left = t - clock.Now();
  if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

TEST(AlsaSound, PlaysAToneOnTheDefaultDevice) {
  SystemClock clock;
  auto sound = OpenAlsaSound(clock, "default");
  if (!sound) GTEST_SKIP() << "no sound device can be opened";
  double t = clock.Now();
  sound->Play(880, t + 0.02, t + 0.12);
  SleepUntil(clock, t + 0.4);
  // The tone lasts 0.1 s, so at least that many frames must have reached the device.
  EXPECT_GE(static_cast<double>(sound->FramesWritten()), 0.1 * kSynthRate);
  EXPECT_TRUE(sound->Idle());
}

// ALSA's file device takes samples as fast as they come and keeps them in a file: the
// stream must keep pace with the clock, hold the tones at their times and pitches, and stop
// when nothing is left to play.
TEST(AlsaSound, KeepsPaceWithTheClockOnAFastDeviceAndStopsWhenIdle) {
  // The process id keeps parallel runs from sharing one file.
  auto path =
      std::filesystem::temp_directory_path() / ("orvex-sound-" + std::to_string(getpid()) + ".raw");
  SystemClock clock;
  auto sound = OpenAlsaSound(clock, "file:'" + path.string() + "',raw");
  if (!sound) GTEST_SKIP() << "ALSA's file device is not available";
  double t = clock.Now();
  sound->Play(440, t + 0.05, t + 0.15);
  sound->Play(1000, t + 0.2, t + 0.25);

  const double allowedLead = 0.06;  // the device buffer and a little more
  for (double check : {0.08, 0.12, 0.17}) {
    SleepUntil(clock, t + check);
    double written = static_cast<double>(sound->FramesWritten()) / kSynthRate;
    double elapsed = clock.Now() - t;
    // At 0.08 s the bound is 0.04 + 0.06 = 0.10 s written, so a stream that ran ahead of the clock
    // fails it.
    EXPECT_LT(written, elapsed - 0.04 + allowedLead) << check;  // the stream began near 0.05
  }
  SleepUntil(clock, t + 0.45);
  EXPECT_TRUE(sound->Idle());
  auto frames = sound->FramesWritten();
  SleepUntil(clock, t + 0.6);
  EXPECT_EQ(sound->FramesWritten(), frames);  // nothing is written while idle
  sound.reset();

  std::ifstream file(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  // The raw file holds 16-bit samples, read back by copying the bytes as they are.
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  EXPECT_EQ(static_cast<std::int64_t>(samples.size()), frames);
  // Under 0.25 s of audio although 0.45 s passed: output stopped once idle rather than writing
  // silence.
  EXPECT_LT(static_cast<double>(samples.size()) / kSynthRate, 0.25);

  auto spans = SoundingSpans(samples, kSynthRate);
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_NEAR(spans[0].second - spans[0].first, 0.1, 0.0005);
  EXPECT_NEAR(spans[1].second - spans[1].first, 0.05, 0.0005);
  EXPECT_NEAR(spans[1].first - spans[0].first, 0.15, 0.001);
  // Trimming 3 ms at each end measures the pitch away from the edges of the span.
  EXPECT_NEAR(MeasurePitch(samples, kSynthRate, spans[0].first + 0.003, spans[0].second - 0.003),
              440, 0.3);
  EXPECT_NEAR(MeasurePitch(samples, kSynthRate, spans[1].first + 0.003, spans[1].second - 0.003),
              1000, 0.3);
}

TEST(AlsaSound, SilenceStopsAToneAtOnce) {
  SystemClock clock;
  auto sound = OpenAlsaSound(clock, "null");
  if (!sound) GTEST_SKIP() << "ALSA's null device is not available";
  double t = clock.Now();
  sound->Play(500, t, t + 5);
  SleepUntil(clock, t + 0.1);
  EXPECT_FALSE(sound->Idle());
  // Silence comes 0.1 s into a 5 s tone; by 0.2 s the output must be idle and have written under
  // 0.2 s of frames.
  sound->Silence();
  SleepUntil(clock, t + 0.2);
  EXPECT_TRUE(sound->Idle());
  EXPECT_LT(static_cast<double>(sound->FramesWritten()) / kSynthRate, 0.2);
}

#endif

}  // namespace
}  // namespace orvex::testing
