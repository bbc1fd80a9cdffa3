#include "circuit/NameTable.h"

namespace orvex::circuit {

namespace {

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

std::uint64_t Hash(std::string_view name) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the lower-cased bytes
  for (char c : name) {
    h ^= static_cast<unsigned char>(Lower(c));
    h *= 1099511628211ull;
  }
  return h ^ (h >> 29);
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::size_t NameTable::Slot(std::string_view name) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = Hash(name) & mask;
  while (slots_[slot] != 0 && !SameName(names_[slots_[slot] - 1], name)) slot = (slot + 1) & mask;
  return slot;
}

std::uint32_t NameTable::Find(std::string_view name) const {
  if (slots_.empty()) return kMissing;
  const std::uint32_t entry = slots_[Slot(name)];
  return entry == 0 ? kMissing : entry - 1;
}

std::uint32_t NameTable::Insert(std::string_view name, bool& inserted) {
  if ((names_.size() + 1) * 2 > slots_.size()) Grow();
  const std::size_t slot = Slot(name);
  inserted = slots_[slot] == 0;
  if (!inserted) return slots_[slot] - 1;
  names_.push_back(name);
  slots_[slot] = static_cast<std::uint32_t>(names_.size());
  return slots_[slot] - 1;
}

void NameTable::Reserve(std::size_t count) {
  names_.reserve(count);
  while (count * 2 > slots_.size()) Grow();
}

void NameTable::Grow() {
  std::size_t size = slots_.empty() ? 64 : slots_.size() * 2;
  slots_.assign(size, 0);
  for (std::size_t i = 0; i < names_.size(); ++i)
    slots_[Slot(names_[i])] = static_cast<std::uint32_t>(i + 1);
}

}  // namespace orvex::circuit
