// ORVEX: builds the real machine services and runs the program.

#include <cstdio>
#include <exception>
#include <memory>

#include "platform/AlsaSound.h"
#include "platform/KeyboardClock.h"
#include "platform/System.h"
#include "platform/Terminal.h"
#include "shell/Flow.h"
#include "solvers/Screens.h"

int main() {
  using namespace orvex;
  try {
    SystemClock systemClock;
    DiskFiles files = DiskFiles::Standard();
    std::unique_ptr<SoundOutput> sound = OpenSoundOutput(systemClock);
    Terminal terminal(systemClock);
    KeyboardClock clock(systemClock, terminal);
    Program program(Platform{terminal, terminal, clock, *sound, files});
    RunProgram(program, AllScreens());
  } catch (const UserInterrupt&) {
    return 130;  // Ctrl+C: the terminal has been given back on the way out
  } catch (const std::exception& error) {
    std::fprintf(stderr, "orvex: %s\n", error.what());
    return 1;
  }
  return 0;
}
