#include <gtest/gtest.h>

#include <string>

#include "Harness.h"
#include "solvers/SolverScenario.h"

namespace orvex::testing {
namespace {

constexpr double kPasteDelay = 30;  // seconds from the start: the screen waits for keys
constexpr double kOverflowPitch = 880.1;

int CountTones(const Harness& h, double pitch) {
  int count = 0;
  for (const RecordedTone& tone : h.machine.sound.tones) {
    if (std::abs(tone.frequency - pitch) < 1) ++count;
  }
  return count;
}

// The bridge screen waiting in its first field (the voltage, shown at row 13 column 9).
struct BridgeField {
  Harness h;
  double pasteAt;
  BridgeField() {
    InstallPicture(h.machine, page::kBridge, kPictureCell);
    h.machine.keyboard.Type(" ");
    pasteAt = h.machine.clock.Now() + kPasteDelay;
  }
};

TEST(TypeAhead, CtrlCAfterAPasteEndsTheProgramAtOnce) {
  BridgeField field;
  field.h.machine.keyboard.Paste(std::string(500, '7'), field.pasteAt);
  // It comes while the refusal beep of the fifth key holds the field editor.
  double interruptAt = field.pasteAt + 0.05;
  field.h.machine.keyboard.Arrive("\x03", interruptAt);
  EXPECT_THROW(field.h.RunFrom(Entry::kBridge), UserInterrupt);
  EXPECT_LE(field.h.machine.clock.Now() - interruptAt, 0.1);
}

TEST(TypeAhead, APasteLeavesTheFieldResponsiveWithinASecond) {
  BridgeField field;
  Harness& h = field.h;
  h.machine.keyboard.Paste(std::string(500, '7'), field.pasteAt);
  double next = field.pasteAt + 1;
  h.machine.keyboard.Paste(
      "\x1b"
      "5\r",
      next);
  EXPECT_FALSE(h.RunFrom(Entry::kBridge));  // waits in the next field
  EXPECT_EQ(h.Text(13, 9, 3), "5V ");
  EXPECT_NEAR(h.machine.clock.Now(), next, 1e-9);
  // Fifteen keys were kept: four typed, eleven refused with two Beeps, the first of them
  // shared by the refused keys that waited behind it; one tone for the keys dropped.
  EXPECT_EQ(CountTones(h, 1000.15), 2);
  EXPECT_EQ(CountTones(h, kOverflowPitch), 1);
}

TEST(TypeAhead, APasteLeavesTheMainMenuResponsiveWithinASecond) {
  Harness h;
  double pasteAt = h.machine.clock.Now() + kPasteDelay;
  h.machine.keyboard.Paste(std::string(500, 'x'), pasteAt);
  h.machine.keyboard.Arrive("6", pasteAt + 1);
  EXPECT_TRUE(h.RunFrom(Entry::kMainMenuB));
  EXPECT_NEAR(h.machine.clock.Now(), pasteAt + 1, 1e-9);
  EXPECT_EQ(CountTones(h, kOverflowPitch), 1);
  EXPECT_EQ(CountTones(h, 392.1), 15);  // one blip for each key kept
}

}  // namespace
}  // namespace orvex::testing
