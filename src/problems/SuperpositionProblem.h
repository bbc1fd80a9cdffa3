#pragma once
// The superposition problem's values, kept for the whole run; all in volts and ohms.

#include <string>

#include "circuit/Netlist.h"
#include "problems/Convention.h"
#include "problems/Formula.h"
#include "problems/Report.h"
#include "problems/Worked.h"

namespace orvex {

struct SuperpositionProblem {
  // Inputs, as typed (kept for a repeat's fields) and as used.
  std::string v1Text, v2Text, r1Text, r2Text;
  float v1 = 0, v2 = 0;  // source voltages
  float r1 = 0, r2 = 0;  // resistors in series with V1 and V2

  // Results, each with its failure mark for the last pass.
  float vab1 = 0;  // the part of Vab due to V1 (V2 shorted)
  float vab2 = 0;  // the part of Vab due to V2 (V1 shorted)
  float vab = 0;   // the voltage across a-b
  Failure vab1Failure, vab2Failure, vabFailure;
};

// Vab1, Vab2 and Vab from the two sources and resistors. A part that fails marks Vab too,
// and Vab is then not formed.
void SolveSuperposition(SuperpositionProblem& problem, const FormulaStep& formula);

// The same without a screen, for inputs the caller has set (texts and values).
void SolveSuperpositionBare(SuperpositionProblem& problem);

// A fresh problem from the menu starts with empty fields.
void ClearSuperpositionTexts(SuperpositionProblem& problem);

// The inputs V1, V2, R1, R2 and the result Vab, as the screen shows them.
ProblemReport ReportSuperposition(const SuperpositionProblem& problem);

// How Vab was reached: the givens, each part with the other source shorted, their sum, the
// loop current and the power of each element, and the engine's checks.
WorkedSolution WorkSuperposition(const SuperpositionProblem& problem, CurrentConvention convention);

// The drawn circuit: V1 behind R1 and V2 behind R2, each + towards a; b is the reference.
circuit::Netlist SuperpositionNetlist(const SuperpositionProblem& problem);

}  // namespace orvex
