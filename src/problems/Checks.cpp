#include "problems/Checks.h"

#include <cmath>
#include <string>

#include "problems/WorkedText.h"

namespace orvex {
namespace {

using circuit::Element;
using circuit::ElementKind;

// A sum passes when its residual is within rounding of the largest term it adds.
constexpr double kRelativeRounding = 1e-9;

struct Sum {
  double total = 0;
  double largest = 0;
  void Add(double term) {
    total += term;
    largest = std::fmax(largest, std::fabs(term));
  }
  bool Closes() const { return std::fabs(total) <= kRelativeRounding * largest; }
};

// V(first) - V(second) by the element's own law.
double Drop(const Element& e, double current) {
  return e.kind == ElementKind::Resistor ? current * e.value : e.value;
}

std::string Residual(const Sum& sum, std::string_view unit) {
  return "residual " + ValueText(sum.total, unit);
}

}  // namespace

std::vector<WorkedLine> CurrentLawChecks(const circuit::Netlist& n, const circuit::Solution& s) {
  std::vector<Sum> sums(n.NodeCount());
  for (std::size_t i = 0; i < n.Elements().size(); ++i) {
    const Element& e = n.Elements()[i];
    sums[e.first].Add(s.current[i]);
    sums[e.second].Add(-s.current[i]);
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
    const double drop = Drop(n.Elements()[id], s.current[id]);
    sum.Add(step.forward ? drop : -drop);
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
    sum.Add(absorbed);
    if (e.kind != ElementKind::Resistor) delivered -= absorbed;
  }
  return Check(
      "Power: sources deliver " + ValueText(delivered, "W") + " = ΣI²R, " + Residual(sum, "W"),
      sum.Closes());
}

std::vector<WorkedLine> PowerLines(const circuit::Netlist& n, const circuit::Solution& s) {
  std::vector<WorkedLine> lines;
  for (std::size_t i = 0; i < n.Elements().size(); ++i) {
    const Element& e = n.Elements()[i];
    const double current = s.current[i];
    const std::string name(e.name);
    if (e.kind == ElementKind::Resistor) {
      lines.push_back(Text("P(" + name + ") = I²∙R = (" + ValueText(current, "A") + ")²∙" +
                           ValueText(e.value, "Ω") + " = " +
                           ValueText(current * current * e.value, "W")));
    } else {
      lines.push_back(Text(name + " delivers V∙I = " + ValueText(-e.value * current, "W")));
    }
  }
  return lines;
}

}  // namespace orvex
