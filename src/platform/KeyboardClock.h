#pragma once
// The clock the program runs on: every sleep goes through the keyboard, so that keys typed
// during a wait, a tone or a transition reach the type-ahead buffer as they come and the
// interrupt key ends the program at once.

#include "core/Platform.h"

namespace orvex {

class KeyboardClock : public Clock {
 public:
  KeyboardClock(Clock& clock, Keyboard& keyboard) : clock_(clock), keyboard_(keyboard) {}
  double Now() override { return clock_.Now(); }
  void SleepUntil(double t) override { keyboard_.SleepUntil(t); }
  std::string DateText() override { return clock_.DateText(); }
  std::string TimeText() override { return clock_.TimeText(); }

 private:
  Clock& clock_;
  Keyboard& keyboard_;
};

}  // namespace orvex
