#include "problems/Checks.h"

#include <cmath>
#include <exception>
#include <string>

#include "problems/WorkedText.h"

namespace orvex {
namespace {

using circuit::Element;
using circuit::ElementKind;

// A sum passes when its residual is within rounding of the sizes its terms were computed
// from: a resistor's current (V1 - V2) ÷ R carries the rounding of V1 and V2 themselves,
// which can be far larger than the difference.
constexpr double kRelativeRounding = 1e-9;

struct Sum {
  double total = 0;
  double gross = 0;
  void Add(double term, double size) {
    total += term;
    gross += std::fabs(size);
  }
  bool Closes() const { return std::fabs(total) <= kRelativeRounding * gross; }
};

// V(first) - V(second) by the element's own law.
double Drop(const Element& e, double current) {
  return e.kind == ElementKind::Resistor ? current * e.value : e.value;
}

// The size of the node voltages an element's current or drop was computed from.
double VoltageSize(const Element& e, const circuit::Solution& s) {
  return std::fabs(s.voltage[e.first]) + std::fabs(s.voltage[e.second]);
}

// The size behind an element's current: the node voltages over its resistance.
double CurrentSize(const Element& e, const circuit::Solution& s, double current) {
  return e.kind == ElementKind::Resistor ? VoltageSize(e, s) / std::fabs(e.value) : current;
}

std::string Residual(const Sum& sum, std::string_view unit) {
  return "residual " + ResidualText(sum.total, unit);
}

}  // namespace

std::vector<WorkedLine> CurrentLawChecks(const circuit::Netlist& n, const circuit::Solution& s) {
  std::vector<Sum> sums(n.NodeCount());
  const auto& elements = n.Elements();
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const Element& e = elements[i];
    if (e.kind != ElementKind::Resistor) continue;
    const double size = CurrentSize(e, s, s.current[i]);
    sums[e.first].Add(s.current[i], size);
    sums[e.second].Add(-s.current[i], size);
  }
  // A source's current comes out of the whole solve, with the rounding of every current.
  double network = 0;
  for (const Sum& sum : sums) network += sum.gross;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const Element& e = elements[i];
    if (e.kind == ElementKind::Resistor) continue;
    const double size = std::fabs(s.current[i]) + network;
    sums[e.first].Add(s.current[i], size);
    sums[e.second].Add(-s.current[i], size);
  }
  std::vector<WorkedLine> lines;
  for (std::size_t node = 0; node < sums.size(); ++node) {
    lines.push_back(Check("KCL at " + std::string(n.NodeName(circuit::NodeId(node))) +
                              ": currents leaving add to 0, " + Residual(sums[node], "A"),
                          sums[node].Closes()));
  }
  return lines;
}

WorkedLine VoltageLawCheck(const circuit::Netlist& n, const circuit::Solution& s,
                           std::string_view name, const std::vector<LoopStep>& loop) {
  Sum sum;
  for (const LoopStep& step : loop) {
    const circuit::ElementId id = n.FindElement(step.element);
    const Element& e = n.Elements()[id];
    const double drop = Drop(e, s.current[id]);
    sum.Add(step.forward ? drop : -drop, VoltageSize(e, s) + std::fabs(drop));
  }
  return Check("KVL round " + std::string(name) + ": voltages add to 0, " + Residual(sum, "V"),
               sum.Closes());
}

WorkedLine PowerBalanceCheck(const circuit::Netlist& n, const circuit::Solution& s) {
  Sum sum;
  double delivered = 0;
  for (std::size_t i = 0; i < n.Elements().size(); ++i) {
    const Element& e = n.Elements()[i];
    // Each element's power from its own law: I²R for a resistor, V·I for a source.
    const double absorbed = Drop(e, s.current[i]) * s.current[i];
    sum.Add(absorbed, CurrentSize(e, s, s.current[i]) * (VoltageSize(e, s) + std::fabs(e.value)));
    if (e.kind != ElementKind::Resistor) delivered -= absorbed;
  }
  return Check(
      "Power: sources deliver " + WorkedQuantity(delivered, "W") + " = ΣI²R, " + Residual(sum, "W"),
      sum.Closes());
}

std::vector<WorkedLine> PowerLines(const circuit::Netlist& n, const circuit::Solution& s) {
  std::vector<WorkedLine> lines;
  for (std::size_t i = 0; i < n.Elements().size(); ++i) {
    const Element& e = n.Elements()[i];
    const double current = s.current[i];
    const std::string name(e.name);
    if (e.kind == ElementKind::Resistor) {
      lines.push_back(Line("P(" + name + ") = I²∙R = (" + WorkedQuantity(current, "A") + ")²∙" +
                           WorkedTerm(e.value, "Ω") + " = " +
                           WorkedQuantity(current * current * e.value, "W")));
    } else {
      lines.push_back(Line(name + " delivers V∙I = " + WorkedQuantity(-e.value * current, "W")));
    }
  }
  return lines;
}

void AddEngineChecks(WorkedSolution& w, const circuit::Netlist& netlist,
                     const std::vector<Loop>& loops) {
  circuit::SolveOptions options;
  options.allowNegativeResistance = true;
  circuit::Solution s;
  try {
    s = circuit::SolveNetlist(netlist, options);
  } catch (const std::exception&) {
    w.lines.push_back(Heading("Checks"));
    w.lines.push_back(Line("The network has no unique solution, so nothing can be checked."));
    return;
  }
  w.lines.push_back(Heading("Power"));
  for (WorkedLine& line : PowerLines(netlist, s)) w.lines.push_back(std::move(line));
  w.lines.push_back(Heading("Checks (nodal analysis of the drawn circuit)"));
  for (WorkedLine& line : CurrentLawChecks(netlist, s)) w.lines.push_back(std::move(line));
  for (const Loop& loop : loops) {
    w.lines.push_back(VoltageLawCheck(netlist, s, loop.name, loop.steps));
  }
  w.lines.push_back(PowerBalanceCheck(netlist, s));
}

}  // namespace orvex
