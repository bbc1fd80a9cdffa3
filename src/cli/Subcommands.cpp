#include "cli/Subcommands.h"

#include <array>

namespace orvex::cli {
namespace {

// New commands are added here; the parser and the usage text follow the table.
constexpr std::array<Subcommand, 0> kSubcommands{};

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
