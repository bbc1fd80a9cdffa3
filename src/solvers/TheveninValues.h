#pragma once
// What the Thevenin-Norton screen keeps for the whole run: the polarity case, the typed
// values and everything computed from them. A failed formula leaves its quantity as the
// previous pass computed it, so every quantity here stays in base units (A, V, Ω).

#include <string>

namespace orvex {

struct TheveninValues {
  int repeatFlag = 0;    // 77 while the result menu's repeat brings the screen back
  std::string polarity;  // "1"-"4": the source polarity case
  std::string r1Text, r2Text, r3Text;
  std::string v1Text, v2Text;
  float r1 = 0, r2 = 0, r3 = 0;  // ohms
  float v1 = 0, v2 = 0;          // volts

  float i1 = 0, i2 = 0, i3 = 0;  // branch currents through R1, R2 and the load R3
  float vth = 0;                 // open-circuit voltage at the load terminals
  float rth = 0;                 // R1 parallel R2
  float in = 0;                  // Norton current
  float vr3 = 0;                 // voltage across the load
  float ir3 = 0;                 // load current of the Norton panel
  float t = 0, u = 0, rp = 0;    // intermediate values of the current formulas
};

// The repeat flag value that keeps the input box from being drawn again.
inline constexpr int kTheveninRepeating = 77;

}  // namespace orvex
