#pragma once
// Superposition: the node voltages due to each independent source alone (every other
// voltage source shorted, every other current source opened), and their sum.

#include <vector>

#include "circuit/Circuit.h"

namespace orvex::circuit {

struct SourceContribution {
  ElementId source;
  std::vector<double> voltage;  // by NodeId
};

struct Superposition {
  std::vector<SourceContribution> terms;  // in netlist order
  std::vector<double> sum;                // by NodeId
};

// One solve per source on the circuit's factorization.
Superposition SuperposeSources(const Circuit& circuit);

}  // namespace orvex::circuit
