#pragma once
// The screen together with the machine services the toolkit uses: keyboard, clock and
// speaker. Routines that wait or sound take a Console; routines that only draw take a Screen.

#include <exception>
#include <string>

#include "core/Platform.h"
#include "core/Speaker.h"
#include "screen/Screen.h"

namespace orvex {

// Thrown out of a wait that a typed key ended (see Console::keysEndWaits).
struct KeyInterrupt : std::exception {
  const char* what() const noexcept override { return "a key ended the wait"; }
};

class Console {
 public:
  explicit Console(const Platform& platform);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Brings the display up to date with the screen model. Called before every wait.
  void Present();

  // Sleeps until `t` (seconds of Clock::Now). While keysEndWaits is set, the keyboard is
  // checked at every clock tick, and a key typed meanwhile ends the wait: it is held for the
  // next PollKey and KeyInterrupt is thrown.
  void SleepUntil(double t);

  Platform platform;
  Screen screen;
  Speaker speaker;
  bool keysEndWaits = false;
  std::string heldKey;  // a key that ended a wait, not yet read
  // When the sound of the last Beep ends (seconds of Clock::Now).
  double beepEnd = -1;
};

// Lets a typed key end the console's waits for as long as it lives.
class KeysEndWaits {
 public:
  explicit KeysEndWaits(Console& console) : console_(console) { console_.keysEndWaits = true; }
  ~KeysEndWaits() { console_.keysEndWaits = false; }
  KeysEndWaits(const KeysEndWaits&) = delete;
  KeysEndWaits& operator=(const KeysEndWaits&) = delete;

 private:
  Console& console_;
};

}  // namespace orvex
