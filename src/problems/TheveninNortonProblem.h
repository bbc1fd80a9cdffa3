#pragma once
// What the Thevenin-Norton screen keeps for the whole run: the polarity case, the typed
// values and everything computed from them. A failed formula leaves its quantity as the
// previous pass computed it, so every quantity here stays in base units (A, V, Ω).

#include <string>

#include "problems/Formula.h"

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

struct TheveninNortonProblem {
  // True while the result menu's repeat brings the screen back: the input box stays.
  bool repeating = false;

  // Inputs.
  Polarity polarity = Polarity::kAidingPlusMinus;
  std::string r1Text, r2Text, r3Text;
  std::string v1Text, v2Text;
  float r1 = 0, r2 = 0, r3 = 0;  // ohms
  float v1 = 0, v2 = 0;          // volts

  // Results.
  float i1 = 0, i2 = 0, i3 = 0;  // branch currents through R1, R2 and the load R3
  float vth = 0;                 // open-circuit voltage at the load terminals
  float rth = 0;                 // R1 parallel R2
  float in = 0;                  // Norton current
  float vr3 = 0;                 // voltage across the load
  float ir3 = 0;                 // load current of the Norton panel
  float t = 0, u = 0, rp = 0;    // intermediate values of the current formulas
};

// I1, I2 and I3 (each rounded to 7 decimal places) with Vth and Rth on the way.
void SolveBranchCurrents(TheveninNortonProblem& problem, const FormulaStep& formula);
// In = Vth / Rth.
void SolveNortonCurrent(TheveninNortonProblem& problem, const FormulaStep& formula);
// VR3 = I3 R3.
void SolveLoadVoltage(TheveninNortonProblem& problem, const FormulaStep& formula);
// IR3 = VR3 / R3.
void SolveNortonLoadCurrent(TheveninNortonProblem& problem, const FormulaStep& formula);

}  // namespace orvex
