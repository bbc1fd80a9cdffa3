#pragma once
// What one direction of the wye-delta conversion keeps for the whole run: the three
// resistances typed (text and ohms), the three it computed, and the intermediate of its
// formulas. All in ohms.

#include <array>
#include <string>

#include "problems/Formula.h"

namespace orvex {

struct ConversionProblem {
  // Inputs.
  std::array<std::string, 3> texts;
  std::array<float, 3> inputs{};

  // Results.
  std::array<float, 3> results{};
  float req = 0;
};

// Delta to wye: R1, R2, R3 from R12, R13, R23.
void SolveWyeFromDelta(ConversionProblem& problem, const FormulaStep& formula);

// Wye to delta in two parts: Req = R1 R2 + R2 R3 + R3 R1 first, then R12, R13, R23 from it.
void SolveWyeProductSum(ConversionProblem& problem, const FormulaStep& formula);
void SolveDeltaFromWye(ConversionProblem& problem, const FormulaStep& formula);

}  // namespace orvex
