#pragma once
// The superposition problem's values, kept for the whole run; all in volts and ohms.

#include <string>

#include "problems/Formula.h"

namespace orvex {

struct SuperpositionProblem {
  // Inputs.
  float v1 = 0, v2 = 0;  // source voltages
  float r1 = 0, r2 = 0;  // resistors in series with V1 and V2
  std::string text;      // the value typed last

  // Results.
  float vab1 = 0;  // the part of Vab due to V1 (V2 shorted)
  float vab2 = 0;  // the part of Vab due to V2 (V1 shorted)
  float vab = 0;   // the voltage across a-b
};

// Vab1, Vab2 and Vab from the two sources and resistors.
void SolveSuperposition(SuperpositionProblem& problem, const FormulaStep& formula);

}  // namespace orvex
