#pragma once
// A console on the headless machine, for tests of tones and tunes: the virtual clock jumps
// instead of sleeping and every tone handed to the sound output is recorded.

#include <gtest/gtest.h>

#include <vector>

#include "core/RuntimeError.h"
#include "platform/Headless.h"
#include "screen/Console.h"

namespace orvex::testing {

inline constexpr double kTick = 1 / kTicksPerSecond;

class SoundTest : public ::testing::Test {
 protected:
  double Elapsed() { return machine.clock.Now() - t0; }
  // The recorded tones, times measured from the start of the test.
  std::vector<RecordedTone> Tones() const {
    std::vector<RecordedTone> tones = machine.sound.tones;
    for (RecordedTone& tone : tones) {
      tone.start -= t0;
      tone.end -= t0;
    }
    return tones;
  }

  HeadlessMachine machine;
  Console console{machine.platform()};
  Speaker& speaker = console.speaker;
  double t0 = machine.clock.Now();
};

// Runs `call` and expects it to raise "Illegal function call".
template <class F>
void ExpectIllegalFunctionCall(F&& call) {
  try {
    call();
    ADD_FAILURE() << "no error raised";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kIllegalFunctionCall);
  }
}

}  // namespace orvex::testing
