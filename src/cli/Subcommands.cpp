/*
 * Holds the table of subcommands that both the usage text and the name lookup read. The solve
 * entry adapts RunSolve, which takes no options. Each problem command gets its own instantiated
 * function, because the table holds plain function pointers that cannot carry which command to
 * run.
 */
#include "cli/Subcommands.h"

#include "cli/ProblemCommands.h"
#include "cli/SolveCommand.h"

namespace orvex::cli {
namespace {

int Solve(const std::vector<std::string>& args, const Options&, std::FILE* out, std::FILE* err) {
  return RunSolve(args, out, err);
}

template <const ProblemCommand& kCommand>
int Problem(const std::vector<std::string>& args, const Options& options, std::FILE* out,
            std::FILE* err) {
  return RunProblemCommand(kCommand, args, options, out, err);
}

template <const ProblemCommand& kCommand>
constexpr Subcommand ProblemSubcommand() {
  return {kCommand.name, kCommand.argumentsText, kCommand.summary, Problem<kCommand>};
}

// New commands are added here; the parser and the usage text follow the table.
const Subcommand kSubcommands[] = {
    {"solve", "FILE|-", "solve a DC netlist (SPICE R, V and I lines)", Solve},
    ProblemSubcommand<kTheveninCommand>(),
    ProblemSubcommand<kDeltaWyeCommand>(),
    ProblemSubcommand<kWyeDeltaCommand>(),
    ProblemSubcommand<kBridgeCommand>(),
    ProblemSubcommand<kMillmanCommand>(),
    ProblemSubcommand<kSuperpositionCommand>(),
};

}  // namespace

std::span<const Subcommand> Subcommands() {
  return kSubcommands;
}

// A linear search in table order; the first entry with the name wins.
const Subcommand* FindSubcommand(std::string_view name) {
  for (const Subcommand& command : Subcommands()) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

}  // namespace orvex::cli
