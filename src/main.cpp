// ORVEX: builds the real machine services and runs the program.

#include <cstdio>
#include <exception>
#include <memory>

#include "platform/AlsaSound.h"
#include "platform/System.h"
#include "platform/Terminal.h"
#include "solvers/Screens.h"

int main() {
  using namespace orvex;
  try {
    SystemClock clock;
    DiskFiles files = DiskFiles::Standard();
    std::unique_ptr<SoundOutput> sound = OpenSoundOutput(clock);
    Terminal terminal(clock);
    Program program(Platform{terminal, terminal, clock, *sound, files});
    Problems problems;
    RunProgram(program, problems);
  } catch (const UserInterrupt&) {
    return 130;  // Ctrl+C: the terminal has been given back on the way out
  } catch (const std::exception& error) {
    std::fprintf(stderr, "orvex: %s\n", error.what());
    return 1;
  }
  return 0;
}
