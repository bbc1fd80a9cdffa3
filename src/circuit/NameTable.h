#pragma once
// A hash table from names to dense indices, for the node and element names of a netlist.
// Names are compared without regard to letter case, as circuit netlists treat them; the
// table keeps views, so the text they point into must outlive it.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace orvex::circuit {

class NameTable {
 public:
  static constexpr std::uint32_t kMissing = UINT32_MAX;

  NameTable() = default;
  NameTable(NameTable&&) noexcept = default;
  NameTable& operator=(NameTable&&) noexcept = default;

  static std::uint64_t Hash(std::string_view name);
  // The index of name, or kMissing.
  std::uint32_t Find(std::string_view name) const;
  // The index of name; a new name gets the next index (the number of names so far).
  // inserted tells which happened.
  std::uint32_t Insert(std::string_view name, bool& inserted) {
    return Insert(name, Hash(name), inserted);
  }
  std::uint32_t Insert(std::string_view name, std::uint64_t hash, bool& inserted);
  // Starts loading the slot of a hash, so that several look-ups can wait for memory at once.
  void Prefetch(std::uint64_t hash) const {
    if (size_ != 0) __builtin_prefetch(&slots_[hash & (size_ - 1)]);
  }

  std::size_t Size() const { return names_.size(); }
  std::string_view Name(std::uint32_t index) const { return names_[index]; }
  void Reserve(std::size_t count);

 private:
  void Grow();
  // The slot holding name, or the empty slot where it belongs.
  std::size_t Slot(std::string_view name, std::uint64_t hash) const;

  std::vector<std::string_view> names_;
  // Each slot holds the upper half of the name's hash and its index + 1 (0: empty), so that
  // most probes are settled without touching the name itself.
  struct Release {
    void operator()(std::uint64_t* p) const;
  };
  std::unique_ptr<std::uint64_t[], Release> slots_;
  std::size_t size_ = 0;
};

// Case-insensitive equality of two names (ASCII letters).
bool SameName(std::string_view a, std::string_view b);

}  // namespace orvex::circuit
