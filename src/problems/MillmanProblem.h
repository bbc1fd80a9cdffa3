#pragma once
// The Millman problem's values, kept for the whole run; all in volts, ohms and amperes.

#include <array>
#include <string>

#include "problems/Formula.h"

namespace orvex {

inline constexpr int kMillmanBranches = 3;

struct MillmanProblem {
  // Inputs.
  std::array<float, kMillmanBranches> v{};  // source voltages
  std::array<float, kMillmanBranches> r{};  // branch resistances
  std::string text;                         // the value typed last

  // Results.
  float g = 0;    // sum of the branch conductances
  float n = 0;    // sum of the branch currents into the node
  float vxy = 0;  // node voltage
  float ir2 = 0;  // magnitude of the current in branch 2
};

// G, N, Vxy and IR2 from the three sources and branch resistances.
void SolveMillman(MillmanProblem& problem, const FormulaStep& formula);

}  // namespace orvex
