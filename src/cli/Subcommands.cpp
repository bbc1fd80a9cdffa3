#include "cli/Subcommands.h"

#include "cli/SolveCommand.h"

namespace orvex::cli {
namespace {

int Solve(const std::vector<std::string>& args, const Options&, std::FILE* out, std::FILE* err) {
  return RunSolve(args, out, err);
}

// New commands are added here; the parser and the usage text follow the table.
constexpr Subcommand kSubcommands[] = {
    {"solve", "FILE|-", "solve a DC netlist (SPICE R, V and I lines)", Solve},
};

}  // namespace

std::span<const Subcommand> Subcommands() {
  return kSubcommands;
}

const Subcommand* FindSubcommand(std::string_view name) {
  for (const Subcommand& command : Subcommands()) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

}  // namespace orvex::cli
