#include "screen/Console.h"

namespace orvex {

Console::Console(const Platform& services)
    : platform(services), speaker(services.clock, services.sound) {
  speaker.showScreen = [this] { Present(); };
}

void Console::Present() {
  platform.display.Present(screen.Cells(), screen.cursor);
}

}  // namespace orvex
