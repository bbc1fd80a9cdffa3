/*
 * Maps names to dense indices, ignoring ASCII letter case, with an open-addressing table. Each
 * 64-bit slot packs the upper half of the name's hash with the name's index + 1, and linear
 * probing starts at the hash's low bits. Insert keeps the table at most half full and grows it
 * before probing, so Slot always ends at the name or at an empty slot. Grow rebuilds every slot
 * from names_, which is the only full record of the names.
 */
#include "circuit/NameTable.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace orvex::circuit {

namespace {

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

}  // namespace

// Lowering each byte first makes names that differ only in letter case hash alike, which SameName
// needs for them to meet in one slot.
std::uint64_t NameTable::Hash(std::string_view name) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the lower-cased bytes
  for (char c : name) {
    h ^= static_cast<unsigned char>(Lower(c));
    h *= 1099511628211ull;
  }
  return h ^ (h >> 29) ^ (h << 32);  // mixes the low bits into the tag half too
}

namespace {

// Zeroed slots; big tables go on huge pages, as their look-ups are random and each would
// otherwise miss the address translation cache too.
std::uint64_t* AllocateSlots(std::size_t count) {
  constexpr std::size_t kHugePage = std::size_t{1} << 21;
  const std::size_t bytes = count * sizeof(std::uint64_t);
  void* memory = nullptr;
  if (bytes >= kHugePage) {
    // aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up to
    // whole 2 MiB pages; 262144 slots fill exactly one.
    memory = std::aligned_alloc(kHugePage, (bytes + kHugePage - 1) / kHugePage * kHugePage);
    if (memory != nullptr) ::madvise(memory, bytes, MADV_HUGEPAGE);
  } else {
    memory = std::malloc(bytes);
  }
  if (memory == nullptr) throw std::bad_alloc();
  // Zero marks an empty slot, so the whole table must start zeroed.
  std::memset(memory, 0, bytes);
  return static_cast<std::uint64_t*>(memory);
}

}  // namespace

void NameTable::Release::operator()(std::uint64_t* p) const {
  std::free(p);
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::size_t NameTable::Slot(std::string_view name, std::uint64_t hash) const {
  const std::size_t mask = size_ - 1;
  const std::uint64_t tag = hash & 0xffffffff00000000ull;
  std::size_t slot = hash & mask;
  for (;; slot = (slot + 1) & mask) {
    const std::uint64_t entry = slots_[slot];
    if (entry == 0) return slot;
    if ((entry & 0xffffffff00000000ull) == tag &&
        SameName(names_[(entry & 0xffffffffu) - 1], name)) {
      return slot;
    }
  }
}

std::uint32_t NameTable::Find(std::string_view name) const {
  if (size_ == 0) return kMissing;
  const std::uint64_t entry = slots_[Slot(name, Hash(name))];
  return entry == 0 ? kMissing : static_cast<std::uint32_t>(entry & 0xffffffffu) - 1;
}

std::uint32_t NameTable::Insert(std::string_view name, std::uint64_t hash, bool& inserted) {
  // Growing happens before the probe, so the returned slot belongs to the table that will hold the
  // entry; at 32 names and 64 slots, the 33rd insert grows the table to 128.
  if ((names_.size() + 1) * 2 > size_) Grow();
  const std::size_t slot = Slot(name, hash);
  inserted = slots_[slot] == 0;
  if (!inserted) return static_cast<std::uint32_t>(slots_[slot] & 0xffffffffu) - 1;
  names_.push_back(name);
  slots_[slot] = (hash & 0xffffffff00000000ull) | names_.size();
  return static_cast<std::uint32_t>(names_.size() - 1);
}

void NameTable::Reserve(std::size_t count) {
  names_.reserve(count);
  while (count * 2 > size_) Grow();
}

void NameTable::Grow() {
  size_ = size_ == 0 ? 64 : size_ * 2;
  slots_.reset(AllocateSlots(size_));
  for (std::size_t i = 0; i < names_.size(); ++i) {
    const std::uint64_t hash = Hash(names_[i]);
    // Slots hold only the tag half of the hash, so each name's full hash is computed again to
    // place it in the larger table.
    slots_[Slot(names_[i], hash)] = (hash & 0xffffffff00000000ull) | (i + 1);
  }
}

}  // namespace orvex::circuit
