#pragma once
// The texts of --help and --version, and the hint after a refused command line.

#include <string>

namespace orvex::cli {

// The usage of every form, the options and the subcommands.
std::string UsageText();

// "orvex X.Y.Z"
std::string VersionText();

inline constexpr char kUsageHint[] = "Try 'orvex --help' for more information.";

}  // namespace orvex::cli
