#include "screen/Keys.h"

#include <limits>
#include <utility>

namespace orvex {
namespace {

// The warning for keys dropped from a full type-ahead buffer: one short tone that never
// holds the program up.
constexpr double kOverflowPitch = 880;
constexpr double kOverflowTicks = 2;

// Whether a Beep would only prolong the one still sounding: more keys are waiting (typed
// ahead, pasted or held down) and the last sound queued is a Beep that has not ended.
bool MergesWithSoundingBeep(Console& console) {
  bool keyWaiting = !console.heldKey.empty() || console.platform.keyboard.KeyWaiting();
  return keyWaiting && console.speaker.QueueEnd() == console.beepEnd &&
         console.platform.clock.Now() < console.beepEnd;
}

}  // namespace

std::string PollKey(Console& console) {
  if (!console.heldKey.empty()) return std::exchange(console.heldKey, {});
  Keyboard& keyboard = console.platform.keyboard;
  std::string key = keyboard.Poll();
  if (keyboard.TakeOverflow()) console.speaker.Alert(kOverflowPitch, kOverflowTicks);
  return key;
}

std::string WaitKey(Console& console) {
  for (;;) {
    std::string key = PollKey(console);
    if (!key.empty()) return key;
    console.Present();
    console.platform.keyboard.WaitForKey(std::numeric_limits<double>::infinity());
  }
}

void WaitTicks(Console& console, int n) {
  if (n <= 0) return;
  Clock& clock = console.platform.clock;
  std::int64_t target = clock.Ticks() + n;
  console.Present();
  console.SleepUntil(Clock::TickTime(target));
}

void WaitSeconds(Console& console, int n) {
  WaitTicks(console, 18 * n);
}

void Beep(Console& console) {
  // A run of refused keys typed ahead sounds as one Beep, so that each holds the keys
  // behind it up no longer than the Beep's own tones.
  if (MergesWithSoundingBeep(console)) return;
  Speaker& speaker = console.speaker;
  speaker.PlayTone(1000, 1);
  speaker.PlayTone(1500, 1);
  speaker.PlayTone(600, 1);
  console.beepEnd = speaker.QueueEnd();
}

}  // namespace orvex
