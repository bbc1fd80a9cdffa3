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
#include "platform/System.h"
#include "platform/Terminal.h"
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
    SystemClock clock;
    DiskFiles files = DiskFiles::Standard();
    std::unique_ptr<SoundOutput> sound = OpenSoundOutput(clock);
    Terminal terminal(clock);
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
