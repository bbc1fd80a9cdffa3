#pragma once
// The problems that run on the command line, each under its screen's name.

#include "cli/ProblemCommand.h"

namespace orvex::cli {

extern const ProblemCommand kTheveninCommand;
extern const ProblemCommand kBridgeCommand;
extern const ProblemCommand kMillmanCommand;
extern const ProblemCommand kSuperpositionCommand;
extern const ProblemCommand kDeltaWyeCommand;
extern const ProblemCommand kWyeDeltaCommand;

}  // namespace orvex::cli
