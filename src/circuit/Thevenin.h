#pragma once
// The Thevenin and Norton equivalents of a network seen from two of its nodes.

#include <optional>
#include <string_view>

#include "circuit/Circuit.h"

namespace orvex::circuit {

struct TheveninEquivalent {
  double vth = 0.0;          // open-circuit voltage V(a) - V(b)
  double rth = 0.0;          // resistance between a and b with every source zeroed
  std::optional<double> in;  // short-circuit current from a to b, vth / rth; none when rth is 0
};

// The equivalent between nodes a and b of a circuit as it stands (one more solve on its
// factorization).
TheveninEquivalent TheveninBetween(const Circuit& circuit, NodeId a, NodeId b);

// The equivalent between the nodes named a and b with the element named load removed (no
// load when it is empty). Throws NetlistError for an unknown name or a load that does not
// join a and b, and CircuitError when the rest of the network cannot be solved.
TheveninEquivalent TheveninBetween(const Netlist& netlist, std::string_view a, std::string_view b,
                                   std::string_view load = {}, const SolveOptions& options = {});

// Resolves the names for the form above: the two nodes and the load (kMissing for none).
struct TheveninTerminals {
  NodeId a;
  NodeId b;
  ElementId load;
};
TheveninTerminals FindTerminals(const Netlist& netlist, std::string_view a, std::string_view b,
                                std::string_view load);

}  // namespace orvex::circuit
