#pragma once
// The checks of a worked solution, computed from the engine's solution of the drawn
// circuit in double precision: Kirchhoff's current law at each node, the voltage law round
// a loop, the power balance, and the power in each element. Every check is a sum that
// should come to zero; it closes when its residual is within the rounding of the terms
// summed (kCheckRelative of their sizes).

#include <string>
#include <string_view>
#include <vector>

#include "circuit/Circuit.h"
#include "circuit/Netlist.h"
#include "problems/Worked.h"

namespace orvex {

// A sum that should come to zero, with the sizes its terms were computed from: rounding in
// a term follows those sizes, which can be far larger than the term itself (a resistor's
// current (V1 - V2) ÷ R carries the rounding of V1 and V2).
class CheckedSum {
 public:
  void Add(double term, double size);
  double Gross() const { return gross_; }
  // The check line: `text`, then the residual in `unit`; it passes within rounding.
  WorkedLine Check(std::string text, std::string_view unit) const;

 private:
  double total_ = 0;
  double gross_ = 0;
};

// One element of a loop, entered at node `from` and left at its other node.
struct LoopStep {
  std::string_view element;
  std::string_view from;
};
using Loop = std::vector<LoopStep>;

// KCL at every node: "KCL at a: currents leaving add to 0".
std::vector<WorkedLine> CurrentLawChecks(const circuit::Netlist& netlist,
                                         const circuit::Solution& solution);

// KVL round the loop: the voltages across its elements, each from the element's own law
// (I∙R for a resistor, the source's value), add to 0. The loop is named by its elements
// ("KVL round Vs-R3-R4").
WorkedLine VoltageLawCheck(const circuit::Netlist& netlist, const circuit::Solution& solution,
                           const Loop& loop);

// What the sources deliver equals what the resistors take, Σ I²R.
WorkedLine PowerBalanceCheck(const circuit::Netlist& netlist, const circuit::Solution& solution);

// "P(R1) = I²∙R = (2.000 mA)²∙1.000 kΩ = 4.000 mW" for each resistor, "V1 delivers V∙I =
// 24.00 mW" for each source.
std::vector<WorkedLine> PowerLines(const circuit::Netlist& netlist,
                                   const circuit::Solution& solution);

// The heading of the checks section.
inline constexpr const char* kChecksHeading = "Checks by the engine (double precision)";

// The checks section of a network the engine cannot solve: the heading and why it is empty.
void AddUnsolvable(WorkedSolution& worked);

// The "Power" section: the power of each element.
void AddPowerSection(WorkedSolution& worked, const circuit::Netlist& netlist,
                     const circuit::Solution& solution);

// The laws under the checks heading: KCL at every node, KVL round each loop, the power
// balance.
void AddLawChecks(WorkedSolution& worked, const circuit::Netlist& netlist,
                  const circuit::Solution& solution, const std::vector<Loop>& loops);

// Solves the drawn circuit (negative resistances allowed) and adds the "Power" section and
// the checks section with the laws; a network the engine cannot solve gets AddUnsolvable.
void AddEngineChecks(WorkedSolution& worked, const circuit::Netlist& netlist,
                     const std::vector<Loop>& loops);

}  // namespace orvex
