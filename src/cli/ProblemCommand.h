#pragma once
// The five problems on the command line: `orvex NAME [--json|--work|--spice] VALUE...`,
// the values in the order of the screen's fields and with the fields' entry rules. One
// table entry per problem says which values it takes and how to solve it; the reading of
// the values, the refusals, the four printed forms and the exit statuses are shared.

#include <cstdio>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "circuit/Netlist.h"
#include "cli/Options.h"
#include "problems/Convention.h"
#include "problems/Report.h"
#include "problems/Worked.h"

namespace orvex::cli {

// Exit status when a result could not be computed (the others print what they could).
inline constexpr int kExitNoSolution = 3;

// What one value on the command line is.
enum class ArgumentKind {
  kCase,        // the polarity case, 1 to 4
  kResistance,  // a resistance field: ohms, with k or M
  kSource,      // a source field: volts, with m, u, n or p
};

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct ProblemArgument {
  std::string_view name;  // as the screen labels the field: "R1", "VS"
  ArgumentKind kind;
  std::string_view help;    // what it is, for the command's usage text
  float most = kUnlimited;  // the screen asks again above this many volts
};

// A value as the screen would have kept it: the entry's text and its single-precision
// value (the case number for kCase).
struct GivenValue {
  std::string text;
  float value = 0;
};

// A problem solved from its given values: its report, why each failed step failed (in
// words, in the order computed), and its worked solution and netlist on demand.
struct SolvedProblem {
  ProblemReport report;
  std::vector<std::string> failures;
  std::function<WorkedSolution(CurrentConvention)> work;
  std::function<circuit::Netlist()> netlist;
};

struct ProblemCommand {
  std::string_view name;     // "bridge"
  std::string_view summary;  // one line for the usage text
  std::span<const ProblemArgument> arguments;
  std::string_view argumentsText;  // "VS R1 R2 R3 R4 R5"
  SolvedProblem (*solve)(const std::vector<GivenValue>& values);
};

// Reads the words after the command's name, solves and prints; returns the exit status.
int RunProblemCommand(const ProblemCommand& command, const std::vector<std::string>& args,
                      const Options& options, std::FILE* out, std::FILE* err);

}  // namespace orvex::cli
