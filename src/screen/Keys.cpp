#include "screen/Keys.h"

#include <limits>
#include <utility>

namespace orvex {

std::string PollKey(Console& console) {
  if (!console.heldKey.empty()) return std::exchange(console.heldKey, {});
  return console.platform.keyboard.Poll();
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
  console.speaker.PlayTone(1000, 1);
  console.speaker.PlayTone(1500, 1);
  console.speaker.PlayTone(600, 1);
}

}  // namespace orvex
