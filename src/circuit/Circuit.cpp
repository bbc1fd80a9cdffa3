#include "circuit/Circuit.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>

#include "circuit/ConductanceMatrix.h"
#include "circuit/Errors.h"
#include "circuit/Precision.h"

namespace orvex::circuit {

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs the checks under a timer, so the constructor can time them in its initialiser list.
Reduction TimedReduction(const Netlist& netlist, const SolveOptions& options, ElementId without,
                         PhaseTimes& times) {
  const auto start = std::chrono::steady_clock::now();
  if (options.progress != nullptr) options.progress->Phase("checking");
  Reduction reduction(netlist, CheckOptions{options.allowNegativeResistance}, without);
  times.check = SecondsSince(start);
  return reduction;
}

bool HasNegativeResistance(const Netlist& netlist, const Reduction& reduction) {
  const std::vector<Element>& elements = netlist.Elements();
  for (ElementId id = 0; id < elements.size(); ++id) {
    const Element& e = elements[id];
    if (e.kind == ElementKind::Resistor && e.value < 0.0 && reduction.Active(id)) return true;
  }
  return false;
}

// The current of a resistor is the difference of its node voltages over its resistance:
// when that difference is far below the voltages themselves, the subtraction keeps none of
// its digits (1 nΩ in series with 10 GΩ: the two ends agree to 19 digits). A current is
// resolved when the rounding of its ends stays within kMostRounding of the network's
// largest current. The solve's own rounding is bounded by the factorization, to a share of
// the largest voltage; charged to every current here, that worst case would refuse every
// large grid, whose errors come nowhere near it.
void CheckCurrentsResolved(const Netlist& netlist, const Solution& s) {
  double largestCurrent = 0.0;
  for (double i : s.current) largestCurrent = std::max(largestCurrent, std::fabs(i));
  const std::vector<Element>& elements = netlist.Elements();
  for (ElementId id = 0; id < elements.size(); ++id) {
    const Element& e = elements[id];
    if (e.kind != ElementKind::Resistor) continue;
    const double ends = std::fabs(s.voltage[e.first]) + std::fabs(s.voltage[e.second]);
    if (kEntryRounding * ends / std::fabs(e.value) > kMostRounding * largestCurrent) {
      ThrowPrecisionLost();
    }
  }
}

}  // namespace

Circuit::Circuit(const Netlist& netlist, const SolveOptions& options, ElementId without)
    : netlist_(netlist), reduction_(TimedReduction(netlist, options, without, times_)) {
  auto start = std::chrono::steady_clock::now();
  if (options.progress != nullptr) options.progress->Phase("building");
  SymmetricMatrix matrix = BuildConductanceMatrix(netlist, reduction_);
  times_.build = SecondsSince(start);
  start = std::chrono::steady_clock::now();
  // Cholesky needs a positive definite matrix, which only positive resistances guarantee.
  const bool definite = !HasNegativeResistance(netlist, reduction_);
  const FactorMethod method =
      definite && !options.luOnly ? FactorMethod::Cholesky : FactorMethod::Lu;
  factorization_ = std::make_unique<Factorization>(matrix, method, definite, options.progress);
  times_.factor = SecondsSince(start);
}

std::vector<double> Circuit::NodeVoltages(const std::vector<double>& unknowns,
                                          const std::vector<double>& offsets) const {
  std::vector<double> voltage(offsets);
  for (NodeId node = 0; node < voltage.size(); ++node) {
    const std::int64_t k = reduction_.UnknownOf(node);
    if (k >= 0) voltage[node] += unknowns[static_cast<std::size_t>(k)];
  }
  return voltage;
}

std::vector<double> Circuit::Voltages(const Excitation& excitation) const {
  const std::vector<double> offsets = reduction_.Offsets(netlist_, excitation);
  std::vector<double> x = BuildSourceVector(netlist_, reduction_, excitation, offsets);
  factorization_->Solve(x);
  return NodeVoltages(x, offsets);
}

Solution Circuit::Solve(const Excitation& excitation) const {
  Solution s;
  s.voltage = Voltages(excitation);
  const std::vector<Element>& elements = netlist_.Elements();
  s.current.assign(elements.size(), 0.0);
  s.power.assign(elements.size(), 0.0);
  for (ElementId id = 0; id < elements.size(); ++id) {
    const Element& e = elements[id];
    if (!reduction_.Active(id)) continue;
    if (e.kind == ElementKind::Resistor) {
      s.current[id] = (s.voltage[e.first] - s.voltage[e.second]) / e.value;
    } else if (e.kind == ElementKind::CurrentSource) {
      s.current[id] = excitation.ValueOf(e, id);
    }
  }
  reduction_.VoltageSourceCurrents(netlist_, s.current);
  for (ElementId id = 0; id < elements.size(); ++id) {
    const Element& e = elements[id];
    s.power[id] = (s.voltage[e.first] - s.voltage[e.second]) * s.current[id];
  }
  if (reduction_.Without() != Netlist::kMissing) s.power[reduction_.Without()] = 0.0;
  CheckCurrentsResolved(netlist_, s);
  return s;
}

double Circuit::ResistanceBetween(NodeId a, NodeId b) const {
  const std::int64_t ka = reduction_.UnknownOf(a);
  const std::int64_t kb = reduction_.UnknownOf(b);
  if (ka == kb) return 0.0;  // joined by voltage sources (or the same node)
  // A unit current into a and out of b, every source zeroed: the voltage it raises is the
  // resistance.
  std::vector<double> x(reduction_.Unknowns(), 0.0);
  if (ka >= 0) x[static_cast<std::size_t>(ka)] += 1.0;
  if (kb >= 0) x[static_cast<std::size_t>(kb)] -= 1.0;
  factorization_->Solve(x);
  const double va = ka >= 0 ? x[static_cast<std::size_t>(ka)] : 0.0;
  const double vb = kb >= 0 ? x[static_cast<std::size_t>(kb)] : 0.0;
  return va - vb;
}

Solution SolveNetlist(const Netlist& netlist, const SolveOptions& options) {
  return Circuit(netlist, options).Solve();
}

namespace {

NodeId NodeNamed(const Netlist& netlist, std::string_view name) {
  const NodeId node = netlist.FindNode(name);
  if (node == Netlist::kMissing) throw std::out_of_range("no node " + std::string(name));
  return node;
}

ElementId ElementNamed(const Netlist& netlist, std::string_view name) {
  const ElementId id = netlist.FindElement(name);
  if (id == Netlist::kMissing) throw std::out_of_range("no element " + std::string(name));
  return id;
}

}  // namespace

double NodeVoltage(const Netlist& netlist, const Solution& solution, std::string_view node) {
  return solution.voltage[NodeNamed(netlist, node)];
}

double ElementCurrent(const Netlist& netlist, const Solution& solution, std::string_view element) {
  return solution.current[ElementNamed(netlist, element)];
}

double ElementPower(const Netlist& netlist, const Solution& solution, std::string_view element) {
  return solution.power[ElementNamed(netlist, element)];
}

}  // namespace orvex::circuit

namespace orvex::circuit {

double VoltageBetween(const Netlist& netlist, const Solution& solution, std::string_view a,
                      std::string_view b) {
  return NodeVoltage(netlist, solution, a) - NodeVoltage(netlist, solution, b);
}

}  // namespace orvex::circuit
