/*
 * Solves the circuit once per included source with every other source zeroed, keeping each
 * solution as a term and adding it node by node into the sum.
 */
#include "circuit/Superposition.h"

namespace orvex::circuit {

Superposition SuperposeSources(const Circuit& circuit) {
  const Netlist& netlist = circuit.Network();
  Superposition result;
  result.sum.assign(netlist.NodeCount(), 0.0);
  const std::vector<Element>& elements = netlist.Elements();
  for (ElementId id = 0; id < elements.size(); ++id) {
    // Only sources drive a solve; an element the circuit leaves out gets no term.
    if (elements[id].kind == ElementKind::Resistor || !circuit.Includes(id)) continue;
    SourceContribution term{id, circuit.Voltages(Excitation::OnlySource(id))};
    for (std::size_t node = 0; node < term.voltage.size(); ++node) {
      result.sum[node] += term.voltage[node];
    }
    result.terms.push_back(std::move(term));
  }
  return result;
}

}  // namespace orvex::circuit
