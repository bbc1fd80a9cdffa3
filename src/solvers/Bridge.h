#pragma once
// The problem screen of the bridge circuit.

#include "problems/BridgeProblem.h"
#include "shell/Flow.h"

namespace orvex {

// The picture stage with its help branch.
Entry Bridge(Program& program);
// Data entry's box, then the repeat.
Entry BridgeDataEntry(Program& program, BridgeProblem& bridge);
// From the repeat point: banner, inputs, formulas, results, hand-over.
Entry BridgeRepeat(Program& program, BridgeProblem& bridge);

}  // namespace orvex
