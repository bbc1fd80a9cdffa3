#pragma once
// `orvex solve FILE|-`: the DC operating point of a netlist on the command line, with no
// terminal needed.

#include <cstdio>
#include <string>
#include <vector>

#include "cli/Options.h"

namespace orvex::cli {

// A bad command line exits with kExitBadArgument (2), as every refusal does.
inline constexpr int kExitWriteFailed = 1;  // the results could not be written
inline constexpr int kExitNetlist = 2;
inline constexpr int kExitUnsolvable = 3;

// Runs the command with the arguments that follow "solve"; returns the exit status.
// Results go to out; warnings, errors and progress to err.
int RunSolve(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

}  // namespace orvex::cli
