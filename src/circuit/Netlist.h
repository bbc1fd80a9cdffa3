#pragma once
// A DC network: named nodes and the resistors, voltage sources and current sources
// between them. Node 0 is the reference (ground); its voltage is 0 V by definition.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "circuit/NameTable.h"

namespace orvex::circuit {

using NodeId = std::uint32_t;
using ElementId = std::uint32_t;
inline constexpr NodeId kGround = 0;

enum class ElementKind : std::uint8_t { Resistor, VoltageSource, CurrentSource };

// Every element has a first and a second node. A resistor's value is its resistance in
// ohms; a voltage source holds V(first) - V(second) at its value in volts; a current
// source drives its value in amperes from the first node through itself to the second.
struct Element {
  ElementKind kind;
  NodeId first;
  NodeId second;
  double value;
  std::string_view name;
  std::uint32_t line;  // netlist line it was read from; 0 for a network built in code
};

class Netlist {
 public:
  // ground names the reference node; "0" and "gnd" always name it too.
  explicit Netlist(std::string_view ground = "0");
  Netlist(Netlist&&) noexcept = default;
  Netlist& operator=(Netlist&&) noexcept = default;

  // The node of that name, added when new.
  NodeId Node(std::string_view name);
  // Adds an element; returns false (and adds nothing) when an element of that name exists.
  bool Add(ElementKind kind, std::string_view name, std::string_view first, std::string_view second,
           double value, std::uint32_t line = 0);
  // Convenience forms for building networks in code; they throw std::invalid_argument on
  // a duplicate name.
  Netlist& R(std::string_view name, std::string_view first, std::string_view second, double ohms);
  Netlist& V(std::string_view name, std::string_view plus, std::string_view minus, double volts);
  Netlist& I(std::string_view name, std::string_view from, std::string_view to, double amperes);

  std::size_t NodeCount() const { return nodes_.Size(); }
  std::string_view NodeName(NodeId node) const { return nodes_.Name(node); }
  // The node or element of that name (letter case ignored), or kMissing.
  NodeId FindNode(std::string_view name) const;
  ElementId FindElement(std::string_view name) const;
  static constexpr std::uint32_t kMissing = NameTable::kMissing;

  const std::vector<Element>& Elements() const { return elements_; }
  void ReserveElements(std::size_t count);
  // Gives back what was reserved for elements but not used.
  void ReleaseSpare() { elements_.shrink_to_fit(); }

  std::string source;  // where it was read from, for messages; empty for a network built in code
  std::string title;
  std::vector<std::string> warnings;  // things the reader ignored, one line each

  // Makes the netlist own the text its names point into (the reader's file buffer).
  void KeepText(std::string text);
  std::string_view Text() const { return text_ ? std::string_view(*text_) : std::string_view(); }

 private:
  bool Owns(std::string_view name) const;
  std::string_view Store(std::string_view name);
  NodeId Node(std::string_view name, std::uint64_t hash);

  NameTable nodes_;
  NameTable elementNames_;
  std::vector<Element> elements_;
  std::vector<std::unique_ptr<char[]>> arena_;  // names added in code
  std::size_t arenaBlock_ = 0;
  std::size_t arenaLeft_ = 0;
  std::unique_ptr<std::string> text_;
};

bool IsGroundName(std::string_view name);

}  // namespace orvex::circuit
