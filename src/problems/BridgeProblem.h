#pragma once
// The bridge circuit's values, kept for the whole run: each run asks for all inputs again.
// A result whose formula fails in a pass, and every result computed from it, carries a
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

struct BridgeProblem {
  enum Resistor : std::size_t { R1, R2, R3, R4, R5 };
  // The results, in the order they are computed.
  enum Result : std::size_t { kVa, kVb, kVab, kR34, kR12, kRt, kIr5, kVr5, kResults };

  // Inputs, as typed and as values.
  std::string vsText;
  float vs = 0;  // volts, + at the top rail
  std::array<std::string, 5> texts;
  std::array<float, 5> r{};  // ohms

  // Results: the node voltages of a and b from the bottom rail with R5 taken out, the
  // open-circuit voltage Va - Vb, the bridge's resistances seen from R5, and the current
  // through R5 from a to b and the voltage across it (a against b). The screen shows the
  // magnitudes of the last two.
  float va = 0;
  float vb = 0;
  float vab = 0;
  float r34 = 0;
  float r12 = 0;
  float rt = 0;
  float ir5 = 0;  // amperes
  float vr5 = 0;  // volts
  std::array<Failure, kResults> failure;
};

// Va, Vb, Vab, R34, R12, Rt, IR5 and VR5 from the source and the five resistances. Each
// result is one line run through `formula`; a line whose inputs failed is not run.
void SolveBridge(BridgeProblem& problem, const FormulaStep& formula);

// The same without a screen, from the inputs as set (vsText, vs, texts, r).
void SolveBridgeBare(BridgeProblem& problem);

// Vs, R1 to R5 as used; the results as the screen shows them: "Vab" (the magnitude of the
// voltage across R5) and "IR5" (the magnitude of its current).
ProblemReport ReportBridge(const BridgeProblem& problem);

// The worked solution of the last run: givens, each formula with its numbers, the balance
// condition, power per element and the engine's checks, the currents in `convention`.
WorkedSolution WorkBridge(const BridgeProblem& problem, CurrentConvention convention);

// The drawn circuit, for the engine.
circuit::Netlist BridgeNetlist(const BridgeProblem& problem);

}  // namespace orvex
