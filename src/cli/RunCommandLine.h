#pragma once
// Carries out a command line that does not start the full-screen program.

#include <cstdio>

#include "cli/Options.h"

namespace orvex::cli {

// Prints the help or the version, runs a subcommand, or reports a refusal with the usage
// hint; returns the exit status. Needs no terminal. (Action kScreens is the caller's.)
int RunCommandLine(const CommandLine& command, std::FILE* out, std::FILE* err);

}  // namespace orvex::cli
