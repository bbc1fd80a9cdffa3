// ORVEX: builds the real machine services and runs the program.

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/SolveCommand.h"
#include "platform/AlsaSound.h"
#include "platform/System.h"
#include "platform/Terminal.h"
#include "shell/Flow.h"
#include "solvers/Screens.h"

int main(int argc, char** argv) {
  using namespace orvex;
  // The command-line forms run before anything touches the terminal.
  if (argc >= 2 && std::string_view(argv[1]) == "solve") {
    return cli::RunSolve(std::vector<std::string>(argv + 2, argv + argc), stdout, stderr);
  }
  try {
    SystemClock clock;
    DiskFiles files = DiskFiles::Standard();
    std::unique_ptr<SoundOutput> sound = OpenSoundOutput(clock);
    Terminal terminal(clock);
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
