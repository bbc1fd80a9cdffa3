// ORVEX: builds the real machine services and runs the program.

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/SolveCommand.h"
#include "platform/AlsaSound.h"
#include "platform/KeyboardClock.h"
#include "platform/System.h"
#include "platform/Terminal.h"
#include "shell/Flow.h"
#include "shell/PictureFiles.h"
#include "solvers/Screens.h"

int main(int argc, char** argv) {
  using namespace orvex;
  // The command-line forms run before anything touches the terminal.
  if (argc >= 2 && std::string_view(argv[1]) == "solve") {
    return cli::RunSolve(std::vector<std::string>(argv + 2, argv + argc), stdout, stderr);
  }
  try {
    SystemClock systemClock;
    DiskFiles files = DiskFiles::Standard();
    // Before the terminal is touched: without its pictures the program says why and stops.
    if (std::string problem = PictureFilesProblem(files); !problem.empty()) {
      std::fputs(problem.c_str(), stderr);
      return 1;
    }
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
