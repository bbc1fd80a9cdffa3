// ORVEX: builds the real machine services and runs the program.

#include "platform/AlsaSound.h"
#include "platform/System.h"
#include "platform/Terminal.h"
#include "shell/Flow.h"
#include "solvers/Screens.h"

int main() {
  using namespace orvex;
  SystemClock clock;
  DiskFiles files = DiskFiles::Standard();
  std::unique_ptr<SoundOutput> sound = OpenSoundOutput(clock);
  Terminal terminal(clock);
  Program program(Platform{terminal, terminal, clock, *sound, files});
  RunProgram(program, AllScreens());
  return 0;
}
