#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "SoundFixture.h"
#include "WaveMeasure.h"
#include "effects/Tunes.h"
#include "platform/ToneSynth.h"
#include "screen/Keys.h"

namespace orvex::testing {
namespace {

constexpr double kPeak = kSynthLevel * 32767;

std::vector<std::int16_t> Render(const std::vector<ScheduledTone>& tones, double start,
                                 double seconds) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(std::lround(seconds * kSynthRate)));
  RenderTones(tones, start, kSynthRate, samples);
  return samples;
}

// Keeps a rendering as a WAV file beside the tests, to listen to.
void WriteWav(const std::string& path, const std::vector<std::int16_t>& samples) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return;
  auto word = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((value >> (8 * i)) & 0xFF), file);
  };
  auto rate = static_cast<std::uint32_t>(kSynthRate);
  auto size = static_cast<std::uint32_t>(samples.size() * 2);
  std::fputs("RIFF", file);
  word(36 + size, 4);
  std::fputs("WAVEfmt ", file);
  word(16, 4), word(1, 2), word(1, 2), word(rate, 4), word(rate * 2, 4), word(2, 2), word(16, 2);
  std::fputs("data", file);
  word(size, 4);
  for (std::int16_t s : samples) word(static_cast<std::uint16_t>(s), 2);
  std::fclose(file);
}

using ToneSynthTest = SoundTest;

// The program's sounds go through the tone queue, then through the synthesiser; the rendered
// wave is measured like a recording.
TEST_F(ToneSynthTest, RenderedProgramSoundsHaveTheirLengthsAndPitches) {
  WrongKeyTune(console);         // 0 - 0.125: G, C (background from here on)
  Beep(console);                 // 3 ticks
  speaker.PlayTone(0, 1);        // a tick of silence
  speaker.PlayTone(2000, 0.05);  // a title click
  speaker.PlayTone(0, 1);
  PlayTune(console, "MS T120 L16 O4 C E");  // 3/4 of 0.125 s sounds
  std::vector<ScheduledTone> tones;
  for (const RecordedTone& t : Tones()) tones.push_back({t.frequency, t.start, t.end});

  const double lead = 0.01;  // the rendering begins 10 ms before the first tone
  auto samples = Render(tones, -lead, 0.7);
  WriteWav(ORVEX_BINARY_DIR "/orvex-sounds.wav", samples);
  auto spans = SoundingSpans(samples, kSynthRate);
  for (auto& span : spans) span = {span.first - lead, span.second - lead};

  const double beepEnd = 0.125 + 3 * kTick;
  const double click = beepEnd + kTick;
  const double notes = click + 0.05 * kTick + kTick;
  const struct {
    double start, end;
  } expected[] = {{0, beepEnd},
                  {click, click + 0.05 * kTick},
                  {notes, notes + 0.09375},
                  {notes + 0.125, notes + 0.125 + 0.09375}};
  ASSERT_EQ(spans.size(), std::size(expected));
  for (std::size_t i = 0; i < spans.size(); ++i) {
    EXPECT_NEAR(spans[i].first, expected[i].start, 0.0003) << i;
    EXPECT_NEAR(spans[i].second, expected[i].end, 0.0003) << i;
  }

  const struct {
    double from, to, pitch;
  } pitches[] = {{0, 0.0625, 392.106},
                 {0.0625, 0.125, 261.662},
                 {0.125, 0.125 + kTick, 1000.151},
                 {0.125 + kTick, 0.125 + 2 * kTick, 1500.855},
                 {0.125 + 2 * kTick, beepEnd, 600.191},
                 {notes, notes + 0.09, 523.32},
                 {notes + 0.125, notes + 0.215, 659.58}};
  for (const auto& p : pitches) {
    double margin = 0.003;  // leave out the fades
    EXPECT_NEAR(MeasurePitch(samples, kSynthRate, p.from + lead + margin, p.to + lead - margin),
                p.pitch, 0.3)
        << p.pitch;
  }
  auto peak = *std::max_element(samples.begin(), samples.end());
  EXPECT_NEAR(peak, kPeak, 0.02 * kPeak);
}

TEST(ToneSynth, EdgesAreSoftAndBandLimited) {
  const double start = 0.01;
  auto samples = Render({{1000, start, 0.06}}, 0, 0.07);
  auto at = [&](double t) { return static_cast<std::size_t>(t * kSynthRate); };
  for (std::size_t k = 0; k < at(start + 0.0001); ++k) EXPECT_LT(std::abs(samples[k]), 0.1 * kPeak);
  for (std::size_t k = at(0.06 - 0.0001); k < samples.size(); ++k) {
    EXPECT_LT(std::abs(samples[k]), 0.1 * kPeak);
  }
  // A naive square wave jumps by twice its peak from one sample to the next.
  int jump = 0;
  for (std::size_t k = 1; k < samples.size(); ++k) {
    jump = std::max(jump, std::abs(samples[k] - samples[k - 1]));
  }
  EXPECT_LT(jump, 1.3 * kPeak);
  EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 0.95 * kPeak);

  // A pitch beyond what the sample rate carries is left out rather than folded down.
  auto inaudible = Render({{30000, 0, 0.05}}, 0, 0.05);
  EXPECT_EQ(std::count(inaudible.begin(), inaudible.end(), 0), static_cast<long>(inaudible.size()));
}

// The audio thread renders a few milliseconds at a time; the pieces must join seamlessly.
TEST(ToneSynth, RenderingInPiecesGivesTheSameWave) {
  const std::vector<ScheduledTone> tones = {
      {523.25, 1000.0213, 1000.0737}, {3000, 1000.0737, 1000.0812}, {37, 1000.09, 1000.2}};
  const double origin = 1000.0;
  auto whole = Render(tones, origin, 0.25);
  const std::size_t piece = 240;
  std::vector<std::int16_t> joined;
  for (std::size_t first = 0; first < whole.size(); first += piece) {
    auto part = Render(tones, origin + static_cast<double>(first) / kSynthRate,
                       static_cast<double>(piece) / kSynthRate);
    joined.insert(joined.end(), part.begin(), part.end());
  }
  joined.resize(whole.size());
  int worst = 0;
  for (std::size_t k = 0; k < whole.size(); ++k) {
    worst = std::max(worst, std::abs(whole[k] - joined[k]));
  }
  EXPECT_LE(worst, 2);
}

}  // namespace
}  // namespace orvex::testing
