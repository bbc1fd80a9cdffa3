#pragma once
// The once-a-second clock event: off, on, or stopped (events that fall due while stopped
// merge into one, delivered when the timer is switched on again).

#include <limits>

namespace orvex {

class Timer {
 public:
  enum class State { kOff, kOn, kStopped };

  // From off, the first event falls due one second later; from stopped, a waiting event stays.
  void On(double now);
  void Stop() {
    if (state_ == State::kOn) state_ = State::kStopped;
  }
  void Off() {
    state_ = State::kOff;
    pending_ = false;
  }
  State state() const { return state_; }

  // True (once) when an event is due and the timer is on.
  bool TakeDue(double now);
  // When the next event falls due; infinity when none will be delivered.
  double NextDue() const {
    return state_ == State::kOn ? next_ : std::numeric_limits<double>::infinity();
  }

 private:
  void Update(double now);

  State state_ = State::kOff;
  double next_ = 0;
  bool pending_ = false;
};

}  // namespace orvex
