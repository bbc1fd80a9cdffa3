/*
 * Queues keys up to kCapacity; dropping_ marks a run of dropped keys until Take empties the queue,
 * and unreported_ is raised once per run until TakeOverflow reads it.
 */
#include "platform/TypeAhead.h"

namespace orvex {

void TypeAhead::Add(std::string key) {
  if (keys_.size() < kCapacity) {
    keys_.push_back(std::move(key));
    return;
  }
  if (!dropping_) unreported_ = true;
  dropping_ = true;
}

std::string TypeAhead::Take() {
  if (keys_.empty()) return {};
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  if (keys_.empty()) dropping_ = false;
  return key;
}

bool TypeAhead::TakeOverflow() {
  bool overflow = unreported_;
  unreported_ = false;
  return overflow;
}

}  // namespace orvex
