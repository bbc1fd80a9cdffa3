#pragma once
// The DC operating point of a network by modified nodal analysis.
//
//   Netlist netlist = ReadNetlistFile("grid.cir");
//   Circuit circuit(netlist);              // checks, builds and factors once
//   Solution op = circuit.Solve();         // node voltages, element currents and powers
//
// A Circuit keeps a reference to its netlist, which must outlive it. Every further solve
// (one source alone, the equivalent resistance between two nodes) reuses the factorization.

#include <memory>
#include <string_view>
#include <vector>

#include "circuit/Factorization.h"
#include "circuit/Netlist.h"
#include "circuit/Progress.h"
#include "circuit/Reduction.h"

namespace orvex::circuit {

struct SolveOptions {
  bool allowNegativeResistance = false;
  // Factor with LU even when Cholesky would do (to compare the two).
  bool luOnly = false;
  Progress* progress = nullptr;
};

// Indexed by NodeId and ElementId. An element's current flows from its first node through
// it to its second; its power is the power it absorbs (negative when it delivers).
struct Solution {
  std::vector<double> voltage;
  std::vector<double> current;
  std::vector<double> power;
};

// Seconds spent in each phase of preparing a circuit.
struct PhaseTimes {
  double check = 0.0;
  double build = 0.0;
  double factor = 0.0;
};

class Circuit {
 public:
  // Leaves out the element `without` (for a Thevenin load); throws NetlistError for an
  // invalid value and CircuitError for a network with no unique solution.
  explicit Circuit(const Netlist& netlist, const SolveOptions& options = {},
                   ElementId without = Netlist::kMissing);

  const Netlist& Network() const { return netlist_; }
  // False for the element left out.
  bool Includes(ElementId id) const { return reduction_.Active(id); }
  Solution Solve() const { return Solve(Excitation::AllSources()); }
  Solution Solve(const Excitation& excitation) const;
  // Node voltages only, for the given excitation.
  std::vector<double> Voltages(const Excitation& excitation) const;
  // The resistance seen between two nodes with every source zeroed.
  double ResistanceBetween(NodeId a, NodeId b) const;

  std::size_t Unknowns() const { return reduction_.Unknowns(); }
  bool UsesCholesky() const { return factorization_->IsCholesky(); }
  double FactorEntries() const { return factorization_->FactorEntries(); }
  // A bound on the relative rounding error of every solution and resistance.
  double Rounding() const { return factorization_->Rounding(); }
  const PhaseTimes& Times() const { return times_; }

 private:
  std::vector<double> NodeVoltages(const std::vector<double>& unknowns,
                                   const std::vector<double>& offsets) const;

  const Netlist& netlist_;
  PhaseTimes times_;
  Reduction reduction_;
  std::unique_ptr<Factorization> factorization_;
};

// One call for the operating point of a netlist.
Solution SolveNetlist(const Netlist& netlist, const SolveOptions& options = {});

// Values by name; throw std::out_of_range for a name that is not in the netlist.
double NodeVoltage(const Netlist& netlist, const Solution& solution, std::string_view node);
double ElementCurrent(const Netlist& netlist, const Solution& solution, std::string_view element);
double ElementPower(const Netlist& netlist, const Solution& solution, std::string_view element);
// V(a) - V(b).
double VoltageBetween(const Netlist& netlist, const Solution& solution, std::string_view a,
                      std::string_view b);

}  // namespace orvex::circuit
