#pragma once
// The circuits of the five problem screens as netlists, built from the values a user types
// on each screen, with the node names of the screens' pictures. Solving them with the
// engine gives every screen an independent reference answer:
//
//   Netlist n = textbook::Bridge(12, 1000, 2000, 2000, 1000, 500);
//   Solution s = SolveNetlist(n);
//   double vr5 = VoltageBetween(n, s, "a", "b");   // the screen shows its magnitude
//   double ir5 = ElementCurrent(n, s, "R5");
//
// Element names are those of the screens (R1, V1, ...). Networks with a zero resistance are
// refused by the solver (NetlistError), and negative ones unless SolveOptions allow them.

#include <string_view>

#include "circuit/Circuit.h"
#include "circuit/Netlist.h"

namespace orvex::circuit::textbook {

// Thevenin-Norton: V1 behind R1 and V2 behind R2 feed node a; the load R3 joins a to the
// common return b (the reference). polarityCase is the screen's case 1 to 4, which poles
// the sources' terminals (V1 outer/inner, V2 inner/outer) as + - + -, - + - +, - + + -
// and + - - +; cases 1 and 2 aid around the outer loop, 3 and 4 oppose. The source nodes
// are s1 (between V1 and R1) and s2 (between V2 and R2). Throws std::invalid_argument for
// another case number.
Netlist TheveninNorton(int polarityCase, double r1, double r2, double r3, double v1, double v2);

// Delta: R12, R13 and R23 between the terminals 1, 2 and 3 (terminal 3 is the reference).
Netlist Delta(double r12, double r13, double r23);
// Wye: R1, R2 and R3 from the terminals 1, 2 and 3 to the centre node c (terminal 3 is the
// reference).
Netlist Wye(double r1, double r2, double r3);

// The resistance measured between each pair of terminals 1, 2 and 3 of a network with no
// sources, the third terminal left open; two networks are equivalent when these agree.
struct TerminalResistances {
  double r12;
  double r13;
  double r23;
  // The engine's bound on the relative rounding of each of them (with positive resistances;
  // with negative ones, relative to the largest node voltage of the measurement).
  double rounding = 0;
};
TerminalResistances MeasureTerminals(const Netlist& network, const SolveOptions& options = {});

// Bridge: Vs (+ at node top) feeds R3 over R4 (node a) and R1 over R2 (node b); R5 joins a
// and b. The bottom rail is the reference 0.
Netlist Bridge(double vs, double r1, double r2, double r3, double r4, double r5);

// Millman: three branches between x and y (the reference), branch i being Vi (+ towards x,
// at node si) in series with Ri.
Netlist Millman(double v1, double v2, double v3, double r1, double r2, double r3);

// Superposition: V1 behind R1 and V2 behind R2 (each + towards a, at nodes s1 and s2) drive
// node a; b is the reference.
Netlist Superposition(double v1, double v2, double r1, double r2);

}  // namespace orvex::circuit::textbook
