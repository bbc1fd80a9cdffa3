#pragma once
// What the Thevenin-Norton screen keeps for the whole run: the polarity case, the typed
// values and everything computed from them, in base units (A, V, Ω).
//
// Results are signed against fixed reference directions of the circuit picture: I1 flows
// from V1 through R1 into node a, I2 from V2 through R2 into a, I3 from a through the load
// R3 to b; Vth and Vab are the voltage of a over b, In is the current the Norton source
// drives into a. The screen prints magnitudes and shows the directions with its arrows
// and polarity marks.

#include <array>
#include <cstddef>
#include <string>

#include "circuit/Netlist.h"
#include "problems/Convention.h"
#include "problems/Formula.h"
#include "problems/Report.h"
#include "problems/Worked.h"

namespace orvex {

// How the two sources stand, as the polarity box offers them under the keys 1-4: the signs
// at the outer ends of V1 and V2.
enum class Polarity {
  kAidingPlusMinus = 1,     // [1] Aiding   [+-]
  kAidingMinusPlus = 2,     // [2] Aiding   [-+]
  kOpposingMinusMinus = 3,  // [3] Opposing [--]
  kOpposingPlusPlus = 4,    // [4] Opposing [++]
};

// The key that selects the case ('1'-'4'), and the case a key selects.
inline char PolarityKey(Polarity polarity) {
  return static_cast<char>('0' + static_cast<int>(polarity));
}
inline Polarity PolarityFromKey(char key) {
  return static_cast<Polarity>(key - '0');
}

inline bool IsOpposing(Polarity polarity) {
  return polarity == Polarity::kOpposingMinusMinus || polarity == Polarity::kOpposingPlusPlus;
}

// Whether V1 (V2) has its + terminal towards R1 (R2) in the case, so that it raises the
// source node above b; otherwise the source node stands at minus the source's value.
bool V1PlusTowardsR1(Polarity polarity);
bool V2PlusTowardsR2(Polarity polarity);

// Every result of the screen, in the order it is computed.
enum class TheveninResult : std::size_t { kI1, kI2, kI3, kVth, kRth, kIn, kVab, kIR3 };
inline constexpr std::size_t kTheveninResults = 8;

struct TheveninNortonProblem {
  // True while the result menu's repeat brings the screen back: the input box stays.
  bool repeating = false;

  // Inputs.
  Polarity polarity = Polarity::kAidingPlusMinus;
  std::string r1Text, r2Text, r3Text;
  std::string v1Text, v2Text;
  float r1 = 0, r2 = 0, r3 = 0;  // ohms
  float v1 = 0, v2 = 0;          // volts

  // Results, signed as described above.
  float d = 0;                   // R1∙R2 + R2∙R3 + R3∙R1, the divisor of the branch currents
  float i1 = 0, i2 = 0, i3 = 0;  // branch currents
  float vth = 0;                 // open-circuit voltage of a over b
  float rth = 0;                 // R1 parallel R2: the Thevenin and Norton resistance
  float in = 0;                  // Norton current: a shorted to b
  float vab = 0;                 // load voltage of the Thevenin panel
  float ir3 = 0;                 // load current of the Norton panel

  // Why each result could not be computed in the last pass, in words; empty when it was.
  std::array<std::string, kTheveninResults> failure;

  float& Value(TheveninResult result);
  float Value(TheveninResult result) const;
  const std::string& Failure(TheveninResult result) const {
    return failure[static_cast<std::size_t>(result)];
  }
  bool Computed(TheveninResult result) const { return Failure(result).empty(); }
};

// The branch currents, then Vth and Rth, as the screen computes them before the choice of
// the equivalent. Failures of an earlier pass are forgotten first.
void SolveBranchCurrents(TheveninNortonProblem& problem, const FormulaStep& formula);
// In = V1÷R1 + V2÷R2 (signed by the case) and IR3 = Rn÷(Rn+R3)∙In.
void SolveNortonPanel(TheveninNortonProblem& problem, const FormulaStep& formula);
// Vab = R3÷(R3+Rth)∙Vth.
void SolveTheveninPanel(TheveninNortonProblem& problem, const FormulaStep& formula);

// Everything the screen computes, without a screen: the inputs (texts and values, the
// values already checked and within kMaxSourceVolts) must be set; a failed line keeps its
// quantity's old value and notes the reason.
void SolveTheveninNortonBare(TheveninNortonProblem& problem);

// The inputs as used and the results as the screen shows them (magnitudes; Rth signed).
ProblemReport ReportTheveninNorton(const TheveninNortonProblem& problem);

// How every result was reached, in the screen's order, with the engine's checks (KCL at
// each node, KVL round each loop, power balance), the power of each element and the load
// that would take the most power; directions are stated in the convention given.
WorkedSolution WorkTheveninNorton(const TheveninNortonProblem& problem,
                                  CurrentConvention convention);

// The screen's circuit for the engine.
circuit::Netlist TheveninNortonNetlist(const TheveninNortonProblem& problem);

}  // namespace orvex
