#pragma once
// The Millman problem's values, kept for the whole run; all in volts, ohms and amperes. A
// result whose formula fails in a pass, and every result computed from it, carries a
// Failure for that pass instead of a value.

#include <array>
#include <cstddef>
#include <string>

#include "circuit/Netlist.h"
#include "problems/Convention.h"
#include "problems/Formula.h"
#include "problems/Report.h"
#include "problems/Worked.h"

namespace orvex {

inline constexpr int kMillmanBranches = 3;

struct MillmanProblem {
  // The results, in the order they are computed.
  enum Result : std::size_t { kG, kN, kVxy, kIr2, kResults };

  // Inputs: each branch is a source (+ towards x) in series with a resistance.
  std::array<float, kMillmanBranches> v{};           // source voltages
  std::array<float, kMillmanBranches> r{};           // branch resistances
  std::array<std::string, kMillmanBranches> vTexts;  // as typed
  std::array<std::string, kMillmanBranches> rTexts;

  // Results.
  float g = 0;    // sum of the branch conductances
  float n = 0;    // sum of the branch short-circuit currents into x
  float vxy = 0;  // node voltage, x against y
  float ir2 = 0;  // branch 2's current from x down through R2 and V2 to y
  std::array<Failure, kResults> failure;
};

// G, N, Vxy and IR2 from the three sources and branch resistances. Each result is one line
// run through `formula`; a line whose inputs failed is not run.
void SolveMillman(MillmanProblem& problem, const FormulaStep& formula);

// The same without a screen, from the inputs as set.
void SolveMillmanBare(MillmanProblem& problem);

// The current of branch `i` (0 to 2) from x down through Ri and Vi to y, (Vxy - Vi) ÷ Ri,
// in double precision from the inputs; an exact cancellation of Vxy and Vi gives 0.
double MillmanBranchCurrent(const MillmanProblem& problem, int branch);

// Vxy in double precision from the inputs (the value Vxy rounds).
double MillmanNodeVoltage(const MillmanProblem& problem);

// V1 to V3 and R1 to R3 as used; the results as the screen shows them: "Vxy" (signed) and
// "IR2" (its magnitude; the screen's arrow gives the direction).
ProblemReport ReportMillman(const MillmanProblem& problem);

// The worked solution of the last run: givens, G, N and Vxy with their numbers, the three
// branch currents and their sum, power per element and the engine's checks, the currents in
// `convention`.
WorkedSolution WorkMillman(const MillmanProblem& problem, CurrentConvention convention);

// The drawn circuit, for the engine.
circuit::Netlist MillmanNetlist(const MillmanProblem& problem);

}  // namespace orvex
