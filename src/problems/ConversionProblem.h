#pragma once
// What one direction of the wye-delta conversion keeps for the whole run: the three
// resistances typed (text and ohms), the three it computed, and the intermediate of its
// formulas. All in ohms.

#include <array>
#include <string>

#include "circuit/Netlist.h"
#include "problems/Convention.h"
#include "problems/Formula.h"
#include "problems/Report.h"
#include "problems/Worked.h"

namespace orvex {

struct ConversionProblem {
  // Inputs: R12, R13, R23 for delta to wye; R1, R2, R3 for wye to delta.
  std::array<std::string, 3> texts;
  std::array<float, 3> inputs{};

  // Results: R1, R2, R3 for delta to wye; R12, R13, R23 for wye to delta; each with its
  // failure mark for the last pass.
  std::array<float, 3> results{};
  std::array<Failure, 3> failures;
  // Wye to delta only: R1 R2 + R2 R3 + R3 R1, stored before the divisions use it.
  float req = 0;
  Failure reqFailure;
};

// Delta to wye: R1, R2, R3 from R12, R13, R23, each over Req = R12 + R13 + R23.
void SolveWyeFromDelta(ConversionProblem& problem, const FormulaStep& formula);

// Wye to delta in two parts: Req = R1 R2 + R2 R3 + R3 R1 first, then R12, R13, R23 from it.
// A zero arm opens the delta resistance opposite it; Req = 0 leaves the wye without a delta
// equivalent.
void SolveWyeProductSum(ConversionProblem& problem, const FormulaStep& formula);
void SolveDeltaFromWye(ConversionProblem& problem, const FormulaStep& formula);

// Each direction whole, without a screen, for inputs the caller has set (texts and values).
void SolveDeltaToWyeBare(ConversionProblem& problem);
void SolveWyeToDeltaBare(ConversionProblem& problem);

// A fresh problem from the menu starts with empty fields.
void ClearConversionTexts(ConversionProblem& problem);

// The three inputs and the three results, with the screens' labels, in their order.
ProblemReport ReportDeltaToWye(const ConversionProblem& problem);
ProblemReport ReportWyeToDelta(const ConversionProblem& problem);

// How each result was reached, the back-conversion that returns the inputs, and the
// engine's measurement of both networks between each pair of terminals.
WorkedSolution WorkDeltaToWye(const ConversionProblem& problem, CurrentConvention convention);
WorkedSolution WorkWyeToDelta(const ConversionProblem& problem, CurrentConvention convention);

// The given network of each direction, and the one computed (a result that failed is left
// out: an open arm is no resistor).
circuit::Netlist DeltaToWyeNetlist(const ConversionProblem& problem);
circuit::Netlist DeltaToWyeResultNetlist(const ConversionProblem& problem);
circuit::Netlist WyeToDeltaNetlist(const ConversionProblem& problem);
circuit::Netlist WyeToDeltaResultNetlist(const ConversionProblem& problem);

// The labels of the delta's and of the wye's resistors, in the order of the arrays above.
inline constexpr std::array<const char*, 3> kDeltaLabels = {"R12", "R13", "R23"};
inline constexpr std::array<const char*, 3> kWyeLabels = {"R1", "R2", "R3"};

}  // namespace orvex
