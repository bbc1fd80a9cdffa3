#pragma once
// `orvex solve FILE|-`: the DC operating point of a netlist on the command line, with no
// terminal needed.

#include <cstdio>
#include <string>
#include <vector>

namespace orvex::cli {

inline constexpr int kExitUsage = 1;
inline constexpr int kExitNetlist = 2;
inline constexpr int kExitUnsolvable = 3;

// Runs the command with the arguments that follow "solve"; returns the exit status.
// Results go to out; warnings, errors and progress to err.
int RunSolve(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

}  // namespace orvex::cli
