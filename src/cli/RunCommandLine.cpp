/*
 * Dispatches a parsed command line by its action. Help and version print to out, a subcommand runs
 * with its own arguments and options, and a refusal prints with the usage hint and exits with
 * kExitBadArgument.
 */
#include "cli/RunCommandLine.h"

#include "cli/Subcommands.h"
#include "cli/Usage.h"

namespace orvex::cli {

int RunCommandLine(const CommandLine& command, std::FILE* out, std::FILE* err) {
  switch (command.action) {
    case CommandLine::Action::kHelp:
      std::fputs(UsageText().c_str(), out);
      return 0;
    case CommandLine::Action::kVersion:
      std::fprintf(out, "%s\n", VersionText().c_str());
      return 0;
    case CommandLine::Action::kSubcommand:
      return command.subcommand->run(command.arguments, command.options, out, err);
    case CommandLine::Action::kRefused:
      std::fprintf(err, "orvex: %s\n%s\n", command.refusal.c_str(), kUsageHint);
      return kExitBadArgument;
    case CommandLine::Action::kScreens:
      // kScreens is left to the caller and returns 0 here.
      break;
  }
  return 0;
}

}  // namespace orvex::cli
