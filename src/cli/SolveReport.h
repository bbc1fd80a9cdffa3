#pragma once
// The printed forms of a solved netlist: an operating-point listing in engineering units,
// exact values as JSON, and a short summary for huge networks.

#include <cstdio>
#include <optional>
#include <string>

#include "circuit/Circuit.h"
#include "circuit/Superposition.h"
#include "circuit/Thevenin.h"

namespace orvex::cli {

struct TheveninSection {
  std::string a;
  std::string b;
  std::string load;  // empty for none
  circuit::TheveninEquivalent equivalent;
};

struct SolveReport {
  const circuit::Netlist& netlist;
  const circuit::Solution& solution;
  std::optional<TheveninSection> thevenin;
  const circuit::Superposition* superposition = nullptr;
};

void WriteListing(std::FILE* out, const SolveReport& report);
void WriteJson(std::FILE* out, const SolveReport& report);

struct SolveSummary {
  double readSeconds = 0.0;
  double solveSeconds = 0.0;
  double totalSeconds = 0.0;
};

// Counts, timings and the extreme node voltages, without sorting or listing the network.
void WriteSummary(std::FILE* out, const SolveReport& report, const circuit::Circuit& circuit,
                  const SolveSummary& times);

}  // namespace orvex::cli
