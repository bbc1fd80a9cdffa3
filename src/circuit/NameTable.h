#pragma once
// A hash table from names to dense indices, for the node and element names of a netlist.
// Names are compared without regard to letter case, as circuit netlists treat them; the
// table keeps views, so the text they point into must outlive it.

#include <cstdint>
#include <string_view>
#include <vector>

namespace orvex::circuit {

class NameTable {
 public:
  static constexpr std::uint32_t kMissing = UINT32_MAX;

  // The index of name, or kMissing.
  std::uint32_t Find(std::string_view name) const;
  // The index of name; a new name gets the next index (the number of names so far).
  // inserted tells which happened.
  std::uint32_t Insert(std::string_view name, bool& inserted);

  std::size_t Size() const { return names_.size(); }
  std::string_view Name(std::uint32_t index) const { return names_[index]; }
  void Reserve(std::size_t count);

 private:
  void Grow();
  std::size_t Slot(std::string_view name) const;

  std::vector<std::string_view> names_;
  std::vector<std::uint32_t> slots_;  // index + 1, or 0 for an empty slot
};

// Case-insensitive equality of two names (ASCII letters).
bool SameName(std::string_view a, std::string_view b);

}  // namespace orvex::circuit
