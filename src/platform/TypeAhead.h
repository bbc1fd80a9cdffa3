#pragma once
// The type-ahead buffer between the keyboard and the program: it holds 15 keys, as the PC's
// keyboard buffer did. Keys that come while it is full are dropped; the first key dropped
// after the buffer was last empty is reported once, so that a paste or a held key costs one
// warning beep, not one for every key lost.

#include <cstddef>
#include <deque>
#include <string>

namespace orvex {

class TypeAhead {
 public:
  static constexpr std::size_t kCapacity = 15;

  // Adds a key at the back; drops it when the buffer is full.
  void Add(std::string key);
  // Takes the oldest key; empty when none is waiting.
  std::string Take();
  bool Empty() const { return keys_.empty(); }
  std::size_t Size() const { return keys_.size(); }

  // True once for each run of dropped keys; a run lasts until the buffer has been emptied.
  bool TakeOverflow();

 private:
  std::deque<std::string> keys_;
  bool dropping_ = false;  // keys were dropped since the buffer was last empty
  bool unreported_ = false;
};

}  // namespace orvex
