#pragma once
// The checks of a worked solution, computed from the engine's solution of the drawn
// circuit in double precision: Kirchhoff's current law at each node, the voltage law round
// a loop, the power balance, and the power in each element. A check passes when its
// residual is within rounding of the quantities it sums.

#include <string_view>
#include <utility>
#include <vector>

#include "circuit/Circuit.h"
#include "circuit/Netlist.h"
#include "problems/Worked.h"

namespace orvex {

// One element of a loop, passed from its first node to its second (`forward`) or back.
struct LoopStep {
  std::string_view element;
  bool forward;
};

// KCL at every node: the currents leaving it add to 0.
std::vector<WorkedLine> CurrentLawChecks(const circuit::Netlist& netlist,
                                         const circuit::Solution& solution);

// KVL round the loop: the voltages across its elements, each from the element's own law
// (I·R for a resistor, the source's value), add to 0. `name` reads like "Vs-R3-R4".
WorkedLine VoltageLawCheck(const circuit::Netlist& netlist, const circuit::Solution& solution,
                           std::string_view name, const std::vector<LoopStep>& loop);

// What the sources deliver equals Σ I²R.
WorkedLine PowerBalanceCheck(const circuit::Netlist& netlist, const circuit::Solution& solution);

// "P(R1) = I²R = 4.762 mW" for each resistor, "Vs delivers 57.14 mW" for each source.
std::vector<WorkedLine> PowerLines(const circuit::Netlist& netlist,
                                   const circuit::Solution& solution);

// A named loop for VoltageLawCheck.
struct Loop {
  std::string_view name;
  std::vector<LoopStep> steps;
};

// Solves the drawn circuit (negative resistances allowed) and adds the "Power" section and
// the "Checks" section: KCL at every node, KVL round each loop, the power balance. A network
// the engine cannot solve gets a line saying so instead.
void AddEngineChecks(WorkedSolution& worked, const circuit::Netlist& netlist,
                     const std::vector<Loop>& loops);

}  // namespace orvex
