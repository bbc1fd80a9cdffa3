/*
 * Keeps a network's elements in insertion order, with one name table for nodes and one for
 * elements. Names either point into the text handed to KeepText or are copied into arena blocks,
 * so every view that a table or an Element holds stays valid for as long as the netlist. The
 * ground name is inserted first and takes index 0, which is kGround.
 */
#include "circuit/Netlist.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace orvex::circuit {

bool IsGroundName(std::string_view name) {
  return name == "0" || SameName(name, "gnd");
}

Netlist::Netlist(std::string_view ground) {
  bool inserted = false;
  nodes_.Insert(Store(ground), inserted);
}

void Netlist::KeepText(std::string text) {
  // Holding the string behind a pointer keeps its characters in place when the netlist is moved,
  // so views into it survive the move.
  text_ = std::make_unique<std::string>(std::move(text));
}

bool Netlist::Owns(std::string_view name) const {
  return text_ && name.data() >= text_->data() &&
         name.data() + name.size() <= text_->data() + text_->size();
}

std::string_view Netlist::Store(std::string_view name) {
  if (Owns(name)) return name;
  constexpr std::size_t kBlock = 1 << 16;
  // A name that does not fit in what is left starts a new block of 64 KiB, or of the name's size
  // if that is larger. The rest of the old block goes unused, and blocks never move, so earlier
  // views stay valid.
  if (name.size() > arenaLeft_) {
    arenaBlock_ = std::max(kBlock, name.size());
    arena_.push_back(std::make_unique<char[]>(arenaBlock_));
    arenaLeft_ = arenaBlock_;
  }
  char* at = arena_.back().get() + (arenaBlock_ - arenaLeft_);
  std::memcpy(at, name.data(), name.size());
  arenaLeft_ -= name.size();
  return {at, name.size()};
}

NodeId Netlist::Node(std::string_view name) {
  return Node(name, NameTable::Hash(name));
}

NodeId Netlist::Node(std::string_view name, std::uint64_t hash) {
  // Ground names resolve to kGround without entering the table.
  if (IsGroundName(name)) return kGround;
  bool inserted = false;
  if (Owns(name)) return nodes_.Insert(name, hash, inserted);
  // A name from outside the kept text is looked up first, so a repeated name is not copied into
  // the arena again.
  const NodeId found = nodes_.Find(name);
  return found != kMissing ? found : nodes_.Insert(Store(name), hash, inserted);
}

NodeId Netlist::FindNode(std::string_view name) const {
  return IsGroundName(name) ? kGround : nodes_.Find(name);
}

ElementId Netlist::FindElement(std::string_view name) const {
  return elementNames_.Find(name);
}

void Netlist::ReserveElements(std::size_t count) {
  elements_.reserve(count);
  elementNames_.Reserve(count);
}

bool Netlist::Add(ElementKind kind, std::string_view name, std::string_view first,
                  std::string_view second, double value, std::uint32_t line) {
  // Refusing a known name before Store keeps a duplicate from being copied. Names inside the kept
  // text are caught by Insert's inserted flag instead.
  if (!Owns(name) && elementNames_.Find(name) != kMissing) return false;
  // The three look-ups go to random places of big tables: start all three loads first.
  const std::uint64_t nameHash = NameTable::Hash(name);
  const std::uint64_t firstHash = NameTable::Hash(first);
  const std::uint64_t secondHash = NameTable::Hash(second);
  elementNames_.Prefetch(nameHash);
  nodes_.Prefetch(firstHash);
  nodes_.Prefetch(secondHash);
  bool inserted = false;
  elementNames_.Insert(Store(name), nameHash, inserted);
  if (!inserted) return false;
  const NodeId a = Node(first, firstHash);
  const NodeId b = Node(second, secondHash);
  // The element's name is the stored copy just inserted, at the last index of elementNames_.
  elements_.push_back(
      Element{kind, a, b, value, elementNames_.Name(elementNames_.Size() - 1), line});
  return true;
}

namespace {

Netlist& AddOrThrow(Netlist& netlist, ElementKind kind, std::string_view name,
                    std::string_view first, std::string_view second, double value) {
  if (!netlist.Add(kind, name, first, second, value)) {
    throw std::invalid_argument("duplicate element name " + std::string(name));
  }
  // Returning the netlist lets calls chain, as in R(...).V(...).
  return netlist;
}

}  // namespace

Netlist& Netlist::R(std::string_view name, std::string_view first, std::string_view second,
                    double ohms) {
  return AddOrThrow(*this, ElementKind::Resistor, name, first, second, ohms);
}

Netlist& Netlist::V(std::string_view name, std::string_view plus, std::string_view minus,
                    double volts) {
  return AddOrThrow(*this, ElementKind::VoltageSource, name, plus, minus, volts);
}

Netlist& Netlist::I(std::string_view name, std::string_view from, std::string_view to,
                    double amperes) {
  return AddOrThrow(*this, ElementKind::CurrentSource, name, from, to, amperes);
}

}  // namespace orvex::circuit
