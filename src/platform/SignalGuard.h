#pragma once
// Gives the terminal back on every way out a signal can take, and while the program is
// suspended (SIGTSTP): it takes the terminal over again when the program continues. The
// handlers run where nothing but async-signal-safe calls may be made, so everything they need
// (the terminal modes and the bytes that leave and enter the full-screen mode) is prepared
// before they are armed. A resize or a continue only wakes the program through a pipe; the
// program redraws at its next look.
//
// Only one guard can be armed at a time: signal dispositions belong to the whole process.

#include <termios.h>

#include <cstddef>
#include <string>

namespace orvex {

class SignalGuard {
 public:
  // Saves the current dispositions of every signal the guard will handle and opens the wake
  // pipe. Throws TerminalError when another guard exists or the pipe cannot be made.
  SignalGuard();
  // Disarms the guard, puts the saved dispositions back and closes the pipe.
  ~SignalGuard();
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

  // What the handlers use: the bytes and modes that give the terminal back, and those that
  // take it over again after a suspension.
  struct Takeover {
    std::string restoreBytes;
    termios restoreModes{};
    std::string resumeBytes;
    termios programModes{};
  };
  // Installs the handlers.
  void Arm(const Takeover& takeover);
  // The handlers stay installed but do nothing: the program gives the terminal back itself.
  void Disarm();

  // The descriptor that becomes readable when a signal asks for a redraw.
  int WakeDescriptor() const;
  // Empties the wake pipe; true when a signal had written to it since the last call.
  bool TakeWake();
};

// Writes all of `bytes` to standard output, retrying after interruptions; gives up silently
// when the terminal has gone (there is nobody left to tell). Async-signal-safe.
void WriteToTerminal(const char* bytes, std::size_t length);

}  // namespace orvex
