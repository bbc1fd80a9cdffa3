/*
 * Reduces a network seen from two nodes to an open-circuit voltage, a resistance with the sources
 * zeroed and, when that resistance is nonzero, a short-circuit current. The name-based form
 * resolves and checks the names first, then builds a circuit that leaves the load out and hands it
 * to the node-based form.
 */
#include "circuit/Thevenin.h"

#include <string>

#include "circuit/Errors.h"

namespace orvex::circuit {

TheveninEquivalent TheveninBetween(const Circuit& circuit, NodeId a, NodeId b) {
  const std::vector<double> open = circuit.Voltages(Excitation::AllSources());
  TheveninEquivalent eq;
  eq.vth = open[a] - open[b];
  eq.rth = circuit.ResistanceBetween(a, b);
  // A zero rth leaves the Norton current empty instead of dividing: vth 5 V with rth 0 gives no
  // in.
  if (eq.rth != 0.0) eq.in = eq.vth / eq.rth;
  return eq;
}

TheveninTerminals FindTerminals(const Netlist& netlist, std::string_view a, std::string_view b,
                                std::string_view load) {
  auto node = [&](std::string_view name) {
    const NodeId id = netlist.FindNode(name);
    if (id == Netlist::kMissing) throw NetlistError("no node named " + std::string(name));
    return id;
  };
  TheveninTerminals t{node(a), node(b), Netlist::kMissing};
  if (t.a == t.b) {
    throw NetlistError("the two terminals " + std::string(a) + " and " + std::string(b) +
                       " are the same node");
  }
  if (load.empty()) return t;
  t.load = netlist.FindElement(load);
  if (t.load == Netlist::kMissing) throw NetlistError("no element named " + std::string(load));
  const Element& e = netlist.Elements()[t.load];
  // The load may be listed in either direction, but it must join exactly these two nodes.
  if (!((e.first == t.a && e.second == t.b) || (e.first == t.b && e.second == t.a))) {
    throw NetlistError("the load " + std::string(e.name) + " is not connected between " +
                       std::string(a) + " and " + std::string(b));
  }
  return t;
}

TheveninEquivalent TheveninBetween(const Netlist& netlist, std::string_view a, std::string_view b,
                                   std::string_view load, const SolveOptions& options) {
  const TheveninTerminals t = FindTerminals(netlist, a, b, load);
  // The load's id is the element the circuit leaves out; kMissing leaves nothing out.
  return TheveninBetween(Circuit(netlist, options, t.load), t.a, t.b);
}

}  // namespace orvex::circuit
