#pragma once
// The screen together with the machine services the toolkit uses: keyboard, clock and
// speaker. Routines that wait or sound take a Console; routines that only draw take a Screen.

#include "core/Platform.h"
#include "core/Speaker.h"
#include "screen/Screen.h"

namespace orvex {

class Console {
 public:
  explicit Console(const Platform& platform);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Brings the display up to date with the screen model. Called before every wait.
  void Present();

  Platform platform;
  Screen screen;
  Speaker speaker;
  // The last tick count the transitions' pause saw (kept between pauses).
  std::int64_t lastTickSeen = 0;
};

}  // namespace orvex
