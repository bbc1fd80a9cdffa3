#pragma once
// The bridge circuit's values, kept for the whole run: each run asks for all inputs again,
// and a formula that fails leaves its result as the previous run computed it (0 at first).

#include <array>
#include <cstddef>
#include <string>

#include "problems/Formula.h"

namespace orvex {

struct BridgeProblem {
  enum Resistor : std::size_t { R1, R2, R3, R4, R5 };

  // Inputs, as typed and as values.
  std::string vsText;
  float vs = 0;  // volts
  std::array<std::string, 5> texts;
  std::array<float, 5> r{};  // ohms

  // Results: the two divider voltages, their difference, the bridge's resistances, and the
  // current through R5 and the voltage across it.
  float va = 0;
  float vb = 0;
  float vab = 0;
  float r34 = 0;
  float r12 = 0;
  float rt = 0;
  float ir5 = 0;  // amperes
  float vr5 = 0;  // volts
};

// Va, Vb, Vab, R34, R12, Rt, IR5 and VR5 from the source and the five resistances.
void SolveBridge(BridgeProblem& problem, const FormulaStep& formula);

}  // namespace orvex
