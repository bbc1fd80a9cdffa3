/*
 * Drives PlayTune and WrongKeyTune on the sound fixture and checks the tones it records
 * (frequency, start, end), the queue end and the clock's elapsed time. Note lengths come out as
 * 240 / (tempo × length) seconds, so the default C lasts 0.5 s and T255 L64 lasts 240/(255·64).
 * Tune settings persist in speaker.tune from one call to the next. The table-driven tests
 * therefore reset them for every case, and they switch to background play first so the clock does
 * not advance between cases. The last test runs from the main menu entry through the harness and
 * counts the blips that three wrong keys queue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Harness.h"
#include "effects/Tunes.h"
#include "platform/SoundFixture.h"

namespace orvex::testing {
namespace {

using TunesTest = SoundTest;

// The equal-tempered pitch of a note `semitones` above or below A 440 Hz (A of octave 3),
// as the PC timer's divisor makes it.
double Pitch(int semitones) {
  // Goes through TimerPitch so the expected value carries the same divisor rounding as the played
  // note, which the 1e-9 tolerance needs; Pitch(-9) is C of octave 3.
  return Speaker::TimerPitch(440 * std::pow(2.0, semitones / 12.0));
}

TEST_F(TunesTest, WrongKeyTunePlaysGThenCOfOctaveThreeLegatoInBackground) {
  WrongKeyTune(console);
  EXPECT_EQ(Elapsed(), 0);
  EXPECT_TRUE(speaker.Background());
  auto tones = Tones();
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_NEAR(tones[0].frequency, 392.1064738745, 1e-6);  // divisor 3043
  EXPECT_NEAR(tones[1].frequency, 261.6622807018, 1e-6);  // divisor 4560
  EXPECT_NEAR(tones[0].start, 0, 1e-12);
  EXPECT_NEAR(tones[0].end, 0.0625, 1e-12);
  EXPECT_NEAR(tones[1].start, 0.0625, 1e-12);  // no gap: legato
  EXPECT_NEAR(tones[1].end, 0.125, 1e-12);

  // The blip leaves its settings behind for the next tune.
  PlayTune(console, "e");
  // The blip leaves octave 3 and a 0.0625 s legato note in place, and E of octave 3 is five
  // semitones below A.
  EXPECT_NEAR(Tones()[2].frequency, Pitch(-5), 1e-9);
  EXPECT_NEAR(Tones()[2].end - Tones()[2].start, 0.0625, 1e-12);
}

TEST_F(TunesTest, NotesHaveTheirPitches) {
  const struct {
    const char* notes;
    int semitones;  // from A of octave 3
  } cases[] = {
      {"O3A", 0},    {"a", 12},      {"N46", 0},   {"N1", -45},   {"N84", 38},
      {"O0C", -45},  {"O6B", 38},    {"O4C#", 4},  {"O4C+", 4},   {"O4D-", 4},
      {"O3B#", 3},   {"O3C-", -10},  {"O2>A", 0},  {"O4<A", 0},   {"O6>C", 27},
      {"O0<C", -45}, {"O5>>>C", 27}, {"o3 g", -2}, {"O 3 C", -9},
  };
  speaker.SetBackground(true);
  // N counts 1 to 84 with N46 at A 440, so N1 is 45 semitones down. # and + raise and - lowers,
  // and B# or C- cross into the neighbouring octave (O3B# is C of octave 4, 3 semitones up). > and
  // < shift the octave but stop at 0 and 6, as O5>>>C and O0<C show.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.notes);
    machine.sound.tones.clear();
    speaker.tune = TuneSettings{};
    PlayTune(console, c.notes);
    ASSERT_EQ(Tones().size(), 1u);
    EXPECT_NEAR(Tones()[0].frequency, Pitch(c.semitones), 1e-9);
  }
}

TEST_F(TunesTest, LengthsTempoAndDots) {
  const struct {
    const char* notes;
    double seconds;  // the whole note including its articulation gap
  } cases[] = {
      {"C", 0.5},        {"C8", 0.25},     {"C.", 0.75},
      {"C..", 1.125},    {"C8.", 0.375},   {"L16 C", 0.125},
      {"L16 C2", 1.0},   {"T60 C", 1.0},   {"T255 L64 C", 240.0 / (255 * 64)},
      {"T32 L1 C", 7.5}, {"N37", 0.5},     {"N37.", 0.75},
      {"P4", 0.5},       {"P8.", 0.375},   {"N0", 0.5},
      {"L2 N0", 1.0},    {"c 8 .", 0.375},
  };
  speaker.SetBackground(true);
  // Each dot multiplies the length by 1.5, so C.. is 0.5 × 1.5 × 1.5 = 1.125. A number after a
  // note overrides L, so L16 C2 lasts 1.0 s. P and N0 are rests timed like notes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.notes);
    speaker.tune = TuneSettings{};
    // A new note queues after the later of the queue end and now, so this is where its time
    // starts.
    double before = std::max(speaker.QueueEnd(), machine.clock.Now());
    PlayTune(console, c.notes);
    EXPECT_NEAR(speaker.QueueEnd() - before, c.seconds, 1e-12);
  }
}

TEST_F(TunesTest, RestsQueueNoTone) {
  // MB keeps the clock still; P4 and N0 each take 0.5 s without a tone, so C starts at 1.0.
  PlayTune(console, "MB P4 N0 C");
  auto tones = Tones();
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_NEAR(tones[0].start, 1.0, 1e-12);
}

TEST_F(TunesTest, ArticulationLeavesAGapAfterEachNote) {
  // Normal (the initial setting) sounds 7/8 of a note, staccato 3/4, legato all of it.
  PlayTune(console, "MB C D MS E F ML G A MN B");
  const double sounding[] = {0.4375, 0.4375, 0.375, 0.375, 0.5, 0.5, 0.4375};
  auto tones = Tones();
  ASSERT_EQ(tones.size(), 7u);
  for (std::size_t i = 0; i < tones.size(); ++i) {
    // Starts stay on the 0.5 s grid whatever the articulation, since the gap is part of each
    // note's length.
    EXPECT_NEAR(tones[i].start, 0.5 * static_cast<double>(i), 1e-12) << i;
    EXPECT_NEAR(tones[i].end - tones[i].start, sounding[i], 1e-12) << i;
  }
}

TEST_F(TunesTest, ForegroundTuneWaitsForEachNoteButNotTheLast) {
  PlayTune(console, "T120 L4 CDE");
  // The tune waits for C and D but not E: 2 × 0.5 s.
  EXPECT_NEAR(Elapsed(), 1.0, 1e-12);
  EXPECT_EQ(Tones().size(), 3u);
  EXPECT_FALSE(speaker.Background());

  PlayTune(console, "MB EDC");  // background from here on, for tunes and tones alike
  EXPECT_NEAR(Elapsed(), 1.0, 1e-12);
  PlayTune(console, "C");
  speaker.PlayTone(440, 1);
  EXPECT_NEAR(Elapsed(), 1.0, 1e-12);
  PlayTune(console, "MF C");
  // The seven 0.5 s notes queued so far end at 3.5 s; the foreground C returns only after that
  // plus kTick.
  EXPECT_NEAR(Elapsed(), 3.5 + kTick, 1e-9);
}

TEST_F(TunesTest, SettingsCarryOverToTheNextTune) {
  PlayTune(console, "T240 L8 O2 MS MB");
  PlayTune(console, "A");
  auto tones = Tones();
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_NEAR(tones[0].frequency, Pitch(-12), 1e-9);
  // T240 L8 gives 240 / (240 × 8) = 0.125 s. MS sounds 3/4 of it, while the whole note still fills
  // the queue.
  EXPECT_NEAR(tones[0].end - tones[0].start, 0.125 * 0.75, 1e-12);
  EXPECT_NEAR(speaker.QueueEnd() - t0, 0.125, 1e-12);
}

TEST_F(TunesTest, XPlaysTheReferencedNotesInOrder) {
  const std::string_view references[] = {"D", "o2 X", "F"};
  // Each X takes the next unused reference, nested ones included, so the second reference's X
  // plays the third: F at octave 2.
  PlayTune(console, "MB O3 C X E X", references);
  const int semitones[] = {-9, -7, -5, -16};  // C D E, then the nested reference's F of octave 2
  auto tones = Tones();
  ASSERT_EQ(tones.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(tones[i].frequency, Pitch(semitones[i]), 1e-9);
}

TEST_F(TunesTest, UnusableStringsRaiseIllegalFunctionCall) {
  const char* refused[] = {"T31", "T256", "T",   "L0",   "L65",  "O7",          "O-1", "N85",
                           "N",   "P0",   "P65", "C0",   "C65",  "H",           "MX",  "M",
                           "X",   "1",    ";",   "O0C-", "O6B#", "T99999999999"};
  speaker.SetBackground(true);
  for (const char* notes : refused) {
    SCOPED_TRACE(notes);
    speaker.tune = TuneSettings{};
    // Tempo must stay in 32–255, length in 1–64, octave in 0–6 and N in 0–84. Arguments that T, N
    // and P need cannot be left out, and O0C- and O6B# fall off the ends of the range.
    ExpectIllegalFunctionCall([&] { PlayTune(console, notes); });
  }
  EXPECT_TRUE(machine.sound.tones.empty());

  // The notes before the fault have been queued.
  ExpectIllegalFunctionCall([&] { PlayTune(console, "C D Z E"); });
  // C and D reached the queue before Z raised the error.
  EXPECT_EQ(machine.sound.tones.size(), 2u);
}

TEST(TunesScenario, ThreeQuickWrongKeysAtTheMainMenuQueueThreeBlips) {
  Harness h;
  // Each wrong key makes WrongKeyTune queue two 0.0625 s tones back to back, so three keys give
  // six contiguous tones.
  h.machine.keyboard.Type("xxx");
  h.RunFrom(Entry::kMainMenuB);
  const auto& tones = h.machine.sound.tones;
  ASSERT_EQ(tones.size(), 6u);
  double first = tones[0].start;
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(tones[i].start, first + 0.0625 * static_cast<double>(i), 1e-9) << i;
    EXPECT_NEAR(tones[i].frequency, i % 2 == 0 ? 392.1064738745 : 261.6622807018, 1e-6);
  }
  // All three keys were read while the first blip was still sounding.
  EXPECT_EQ(h.machine.keyboard.Remaining(), 0u);
  // The blips play in the background, so the menu reads all three keys without waiting out the
  // tones.
  EXPECT_LT(h.machine.clock.Now(), first + 0.01);
}

}  // namespace
}  // namespace orvex::testing
