// ORVEX: builds the real machine services and runs the program.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "cli/Options.h"
#include "cli/RunCommandLine.h"
#include "platform/AlsaSound.h"
#include "platform/KeyboardClock.h"
#include "platform/System.h"
#include "platform/Terminal.h"
#include "shell/PictureFiles.h"
#include "solvers/Screens.h"

int main(int argc, char** argv) {
  using namespace orvex;
  // Help, version, subcommands and refusals run before anything touches the terminal.
  cli::CommandLine command = cli::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (command.action != cli::CommandLine::Action::kScreens) {
    return cli::RunCommandLine(command, stdout, stderr);
  }
  // The terminal shows the monochrome display when NO_COLOR is set.
  if (command.options.mono) setenv("NO_COLOR", "1", 1);
  StartOptions start{.title = command.options.title, .conventional = command.options.conventional};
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
    Program program(Platform{terminal, terminal, clock, *sound, files}, start);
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
