#pragma once
// Runs a command line as the program does, without a terminal: standard output and error
// captured, with the exit status.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/Options.h"
#include "cli/RunCommandLine.h"

namespace orvex::testing {

struct CliOutcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs `run` with two memory streams for its output and errors.
template <class Run>
CliOutcome Captured(Run&& run) {
  char* outText = nullptr;
  char* errText = nullptr;
  std::size_t outSize = 0, errSize = 0;
  std::FILE* out = ::open_memstream(&outText, &outSize);
  std::FILE* err = ::open_memstream(&errText, &errSize);
  CliOutcome outcome;
  outcome.status = run(out, err);
  std::fclose(out);
  std::fclose(err);
  outcome.out.assign(outText, outSize);
  outcome.err.assign(errText, errSize);
  std::free(outText);
  std::free(errText);
  return outcome;
}

inline CliOutcome RunCli(const std::vector<std::string>& args) {
  return Captured([&](std::FILE* out, std::FILE* err) {
    return cli::RunCommandLine(cli::ParseCommandLine(args), out, err);
  });
}

}  // namespace orvex::testing
