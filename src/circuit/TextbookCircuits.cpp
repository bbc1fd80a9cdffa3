/*
 * Builds each problem screen's circuit as a netlist from the typed values, and measures a
 * sourceless network's terminal resistances on a single solved circuit. The Thevenin-Norton
 * builder maps the case number to both sources' orientations before adding any element, so a bad
 * case throws before any element is added.
 */
#include "circuit/TextbookCircuits.h"

#include <stdexcept>
#include <string>

namespace orvex::circuit::textbook {

Netlist TheveninNorton(int polarityCase, double r1, double r2, double r3, double v1, double v2) {
  // Whether each source's + terminal faces its resistor (true) or the return b (false).
  bool v1PlusAtR1 = false;
  bool v2PlusAtR2 = false;
  // Each case sets both orientations; case 4, for example, puts the + of V1 at s1 and of V2 at s2,
  // so both face their resistors.
  switch (polarityCase) {
    case 1:
      v1PlusAtR1 = true;
      v2PlusAtR2 = false;
      break;
    case 2:
      v1PlusAtR1 = false;
      v2PlusAtR2 = true;
      break;
    case 3:
      v1PlusAtR1 = false;
      v2PlusAtR2 = false;
      break;
    case 4:
      v1PlusAtR1 = true;
      v2PlusAtR2 = true;
      break;
    default:
      throw std::invalid_argument("polarity case must be 1 to 4");
  }
  Netlist n("b");
  if (v1PlusAtR1) {
    // The first node given to V is the + terminal, so swapping the node order flips the polarity
    // while the value keeps its sign.
    n.V("V1", "s1", "b", v1);
  } else {
    n.V("V1", "b", "s1", v1);
  }
  if (v2PlusAtR2) {
    n.V("V2", "s2", "b", v2);
  } else {
    n.V("V2", "b", "s2", v2);
  }
  n.R("R1", "s1", "a", r1).R("R2", "s2", "a", r2).R("R3", "a", "b", r3);
  return n;
}

Netlist Delta(double r12, double r13, double r23) {
  Netlist n("3");
  n.R("R12", "1", "2", r12).R("R13", "1", "3", r13).R("R23", "2", "3", r23);
  return n;
}

Netlist Wye(double r1, double r2, double r3) {
  Netlist n("3");
  n.R("R1", "1", "c", r1).R("R2", "c", "2", r2).R("R3", "c", "3", r3);
  return n;
}

TerminalResistances MeasureTerminals(const Netlist& network, const SolveOptions& options) {
  // One circuit and its factorization serve all three pair measurements.
  const Circuit circuit(network, options);
  auto terminal = [&](std::string_view name) {
    // A missing terminal throws invalid_argument before its pair is measured, not a solver error.
    const NodeId node = network.FindNode(name);
    if (node == Netlist::kMissing) {
      throw std::invalid_argument("the network has no terminal " + std::string(name));
    }
    return node;
  };
  auto between = [&](std::string_view a, std::string_view b) {
    return circuit.ResistanceBetween(terminal(a), terminal(b));
  };
  // Pairs follow the struct's order r12, r13, r23; the rounding bound is the circuit's, shared by
  // all three.
  return {between("1", "2"), between("1", "3"), between("2", "3"), circuit.Rounding()};
}

Netlist Bridge(double vs, double r1, double r2, double r3, double r4, double r5) {
  Netlist n;
  n.V("Vs", "top", "0", vs)
      .R("R3", "top", "a", r3)
      .R("R4", "a", "0", r4)
      .R("R1", "top", "b", r1)
      .R("R2", "b", "0", r2)
      .R("R5", "a", "b", r5);
  return n;
}

Netlist Millman(double v1, double v2, double v3, double r1, double r2, double r3) {
  Netlist n("y");
  n.V("V1", "s1", "y", v1).R("R1", "s1", "x", r1);
  n.V("V2", "s2", "y", v2).R("R2", "s2", "x", r2);
  n.V("V3", "s3", "y", v3).R("R3", "s3", "x", r3);
  return n;
}

Netlist Superposition(double v1, double v2, double r1, double r2) {
  Netlist n("b");
  n.V("V1", "s1", "b", v1).R("R1", "s1", "a", r1);
  n.V("V2", "s2", "b", v2).R("R2", "a", "s2", r2);
  return n;
}

}  // namespace orvex::circuit::textbook
