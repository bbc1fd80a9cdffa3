/*
 * Turns the engine's double-precision solution of a netlist into worked lines: AddEngineChecks
 * solves, adds each element's power, then the KCL, KVL and power-balance checks. Each check is a
 * CheckedSum whose terms should cancel, each term added with a size for the magnitudes its
 * rounding came from; the allowance is kCheckRelative times the summed sizes plus kCheckFloor.
 * Currents and voltages are read by the netlist's element and node ids, so the solution must be of
 * that same netlist.
 */
#include "problems/Checks.h"

#include <cmath>
#include <exception>
#include <string>

#include "problems/WorkedText.h"

namespace orvex {
namespace {

using circuit::Element;
using circuit::ElementKind;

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
  // For a source the current's own size stands in; Add takes its absolute value.
  return e.kind == ElementKind::Resistor ? VoltageSize(e, s) / std::fabs(e.value) : current;
}

}  // namespace

void CheckedSum::Add(double term, double size) {
  total_ += term;
  // Sizes add as magnitudes, so terms that cancel in the total still widen the allowance.
  gross_ += std::fabs(size);
}

WorkedLine CheckedSum::Check(std::string text, std::string_view unit) const {
  // The allowance grows with gross_; kCheckFloor is added so a check whose sizes are all 0 still
  // has some.
  return orvex::Check(std::move(text), total_, unit, kCheckRelative * gross_ + kCheckFloor);
}

std::vector<WorkedLine> CurrentLawChecks(const circuit::Netlist& n, const circuit::Solution& s) {
  std::vector<CheckedSum> sums(n.NodeCount());
  const auto& elements = n.Elements();
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const Element& e = elements[i];
    if (e.kind != ElementKind::Resistor) continue;
    const double size = CurrentSize(e, s, s.current[i]);
    // Current runs from first to second, so it leaves first and enters second: 2 mA from a to b
    // adds +0.002 at a and -0.002 at b.
    sums[e.first].Add(s.current[i], size);
    sums[e.second].Add(-s.current[i], size);
  }
  // A source's current comes out of the whole solve, with the rounding of every current.
  double network = 0;
  // Summed after the resistor pass only, so every source's size carries the whole network's
  // resistor rounding as well as its own current.
  for (const CheckedSum& sum : sums) network += sum.Gross();
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const Element& e = elements[i];
    if (e.kind == ElementKind::Resistor) continue;
    const double size = std::fabs(s.current[i]) + network;
    sums[e.first].Add(s.current[i], size);
    sums[e.second].Add(-s.current[i], size);
  }
  std::vector<WorkedLine> lines;
  for (std::size_t node = 0; node < sums.size(); ++node) {
    // Node indices 0 to NodeCount - 1 are turned back into NodeIds to name each check.
    lines.push_back(sums[node].Check(
        "KCL at " + std::string(n.NodeName(circuit::NodeId(node))) + ": currents leaving add to 0",
        "A"));
  }
  return lines;
}

WorkedLine VoltageLawCheck(const circuit::Netlist& n, const circuit::Solution& s,
                           const Loop& loop) {
  CheckedSum sum;
  std::string name;
  for (const LoopStep& step : loop) {
    const circuit::ElementId id = n.FindElement(step.element);
    const Element& e = n.Elements()[id];
    const double drop = Drop(e, s.current[id]);
    // The drop is V(first) - V(second), so a step entering at the element's second node counts it
    // negated.
    const bool forward = n.NodeName(e.first) == step.from;
    sum.Add(forward ? drop : -drop, VoltageSize(e, s) + std::fabs(drop));
    name += (name.empty() ? "" : "-") + std::string(step.element);
  }
  return sum.Check("KVL round " + name + ": voltages add to 0", "V");
}

WorkedLine PowerBalanceCheck(const circuit::Netlist& n, const circuit::Solution& s) {
  CheckedSum sum;
  double delivered = 0, taken = 0;
  for (std::size_t i = 0; i < n.Elements().size(); ++i) {
    const Element& e = n.Elements()[i];
    // Each element's power from its own law: I²R for a resistor, V∙I for a source. Its
    // rounding follows the current's size times the voltages it was computed from.
    const double drop = Drop(e, s.current[i]);
    const double absorbed = drop * s.current[i];
    sum.Add(absorbed, CurrentSize(e, s, s.current[i]) * (VoltageSize(e, s) + std::fabs(drop)));
    if (e.kind == ElementKind::Resistor) {
      taken += absorbed;
    } else {
      delivered -= absorbed;
    }
  }
  return sum.Check("Power balance: sources " + WorkedQuantity(delivered, "W") + " = Σ I²R " +
                       WorkedQuantity(taken, "W"),
                   "W");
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

void AddUnsolvable(WorkedSolution& w) {
  w.lines.push_back(Heading(kChecksHeading));
  w.lines.push_back(Line("The network has no unique solution, so nothing can be checked."));
}

void AddPowerSection(WorkedSolution& w, const circuit::Netlist& n, const circuit::Solution& s) {
  w.lines.push_back(Heading("Power"));
  for (WorkedLine& line : PowerLines(n, s)) w.lines.push_back(std::move(line));
}

void AddLawChecks(WorkedSolution& w, const circuit::Netlist& n, const circuit::Solution& s,
                  const std::vector<Loop>& loops) {
  for (WorkedLine& line : CurrentLawChecks(n, s)) w.lines.push_back(std::move(line));
  for (const Loop& loop : loops) w.lines.push_back(VoltageLawCheck(n, s, loop));
  w.lines.push_back(PowerBalanceCheck(n, s));
}

void AddEngineChecks(WorkedSolution& w, const circuit::Netlist& netlist,
                     const std::vector<Loop>& loops) {
  circuit::SolveOptions options;
  // Negative resistances are let through so the checks still run on them; any std::exception from
  // the solve, whatever its cause, is reported as having no unique solution.
  options.allowNegativeResistance = true;
  circuit::Solution s;
  try {
    s = circuit::SolveNetlist(netlist, options);
  } catch (const std::exception&) {
    AddUnsolvable(w);
    return;
  }
  // The power section comes before the checks heading; an unsolvable network gets no power
  // section.
  AddPowerSection(w, netlist, s);
  w.lines.push_back(Heading(kChecksHeading));
  AddLawChecks(w, netlist, s, loops);
}

}  // namespace orvex
