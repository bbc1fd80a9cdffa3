#pragma once
// The commands that run without a terminal, each under its own name: `orvex NAME ARGS...`.

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Options.h"

namespace orvex::cli {

struct Subcommand {
  std::string_view name;
  std::string_view arguments;  // what follows the name, for the usage text
  std::string_view summary;    // one line for the usage text
  // Runs with the words after the name and the options given before it; results go to
  // out, messages to err. Returns the exit status.
  int (*run)(const std::vector<std::string>& args, const Options& options, std::FILE* out,
             std::FILE* err);
};

// Every subcommand, in the order the usage text lists them.
std::span<const Subcommand> Subcommands();

// The subcommand of that name; null when there is none.
const Subcommand* FindSubcommand(std::string_view name);

}  // namespace orvex::cli
