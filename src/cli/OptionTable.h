#pragma once
// The options that may come before a subcommand (or stand alone), with their help lines.

#include <span>
#include <string_view>

#include "cli/Options.h"

namespace orvex::cli {

struct OptionSpec {
  std::string_view name;       // "--mono"
  std::string_view shortName;  // "-h", or empty
  std::string_view help;       // one line for the usage text
  void (*apply)(CommandLine& command);
};

// Every option, in the order the usage text lists them.
std::span<const OptionSpec> OptionTable();

}  // namespace orvex::cli
