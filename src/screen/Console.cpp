/*
 * Connects the speaker to the display and provides sleeps that a typed key can end early.
 */
#include "screen/Console.h"

#include <algorithm>

namespace orvex {

Console::Console(const Platform& services)
    : platform(services), speaker(services.clock, services.sound) {
  // The lambda captures `this`, so a copied Console would call back into the original.
  speaker.showScreen = [this] { Present(); };
}

void Console::Present() {
  platform.display.Present(screen.Cells(), screen.cursor);
}

void Console::SleepUntil(double t) {
  Clock& clock = platform.clock;
  if (!keysEndWaits) {
    clock.SleepUntil(t);
    return;
  }
  for (;;) {
    std::string key = platform.keyboard.Poll();
    if (!key.empty()) {
      // The key is kept so that the next PollKey returns it first.
      heldKey = std::move(key);
      throw KeyInterrupt();
    }
    if (clock.Now() >= t) return;
    // Sleeping at most to the next tick lets the keyboard be checked every tick.
    clock.SleepUntil(std::min(t, Clock::TickTime(clock.Ticks() + 1)));
  }
}

}  // namespace orvex
