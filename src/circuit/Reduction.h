#pragma once
// The checks made before a network is solved, and the reduction of its nodes to unknowns.
//
// Voltage sources form trees over the nodes (a loop of them is an error). Every node of a
// tree sits at a fixed offset from the tree's root, so only the root's voltage is unknown;
// the tree that holds ground has no unknown at all. Resistors then give a symmetric
// conductance matrix over the roots, positive definite when every node has a DC path to
// ground and every resistance is positive.

#include <cstdint>
#include <vector>

#include "circuit/Netlist.h"

namespace orvex::circuit {

struct CheckOptions {
  bool allowNegativeResistance = false;
};

// Which sources drive a solve: all of them, only one, or none (every voltage source
// shorted, every current source open).
struct Excitation {
  enum class Mode : std::uint8_t { All, Only, None } mode = Mode::All;
  ElementId source = 0;

  static Excitation AllSources() { return {}; }
  static Excitation OnlySource(ElementId id) { return {Mode::Only, id}; }
  static Excitation NoSources() { return {Mode::None, 0}; }
  double ValueOf(const Element& element, ElementId id) const {
    if (mode == Mode::All || (mode == Mode::Only && id == source)) return element.value;
    return 0.0;
  }
};

class Reduction {
 public:
  static constexpr std::int64_t kFixed = -1;  // a node of the ground tree

  // Checks the network, leaving out the element `without` (kMissing for none); throws
  // NetlistError for a bad value and CircuitError for a network with no unique solution.
  Reduction(const Netlist& netlist, const CheckOptions& options, ElementId without);

  // The unknown that holds a node's tree root, or kFixed.
  std::int64_t UnknownOf(NodeId node) const { return unknown_[root_[node]]; }
  std::size_t Unknowns() const { return unknowns_; }
  ElementId Without() const { return without_; }
  bool Active(ElementId id) const { return id != without_; }

  // Each node's voltage above its tree root under an excitation.
  std::vector<double> Offsets(const Netlist& netlist, const Excitation& excitation) const;
  // Turns the element currents of resistors and current sources into those of the
  // voltage sources, by current balance at every node from the leaves of each tree up.
  void VoltageSourceCurrents(const Netlist& netlist, std::vector<double>& currents) const;

 private:
  void CheckValues(const Netlist& netlist, const CheckOptions& options) const;
  void BuildTrees(const Netlist& netlist);
  void CheckPathsToGround(const Netlist& netlist) const;

  ElementId without_;
  std::vector<NodeId> root_;
  std::vector<NodeId> parent_;
  std::vector<ElementId> via_;  // the voltage source to the parent
  std::vector<NodeId> order_;   // every tree node after its parent
  std::vector<std::int64_t> unknown_;
  std::size_t unknowns_ = 0;
};

// "FILE:LINE: " for an element read from a file, "" for one built in code.
std::string PlaceOf(const Netlist& netlist, const Element& element);

}  // namespace orvex::circuit
