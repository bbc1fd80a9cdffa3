/*
 * Keeps the next due time in seconds and merges any number of missed seconds into one pending
 * event.
 */
#include "shell/Timer.h"

#include <cmath>

namespace orvex {

void Timer::On(double now) {
  if (state_ == State::kOff) {
    next_ = now + 1.0;
    pending_ = false;
  }
  state_ = State::kOn;
}

void Timer::Update(double now) {
  if (state_ == State::kOff || now < next_) return;
  pending_ = true;
  // Skips every passed second: with next at 1 and now at 3.5, next becomes 1 + 2 + 1 = 4.
  next_ += std::floor(now - next_) + 1.0;
}

bool Timer::TakeDue(double now) {
  Update(now);
  if (state_ != State::kOn || !pending_) return false;
  pending_ = false;
  return true;
}

}  // namespace orvex
