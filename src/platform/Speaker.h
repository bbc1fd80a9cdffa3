#pragma once
// The tone generator: one queue of timed tones and rests, played in foreground mode (each
// tone first waits for the sound queued before it) or background mode (queued at once).

#include <deque>
#include <functional>

#include "platform/Platform.h"

namespace orvex {

class Speaker {
 public:
  static constexpr std::size_t kQueueSize = 32;

  Speaker(Clock& clock, SoundOutput& output);

  // Plays `frequency` hertz for `ticks` clock ticks (fractions allowed). Frequency 0 is a
  // rest; 1-36 Hz is an illegal call; a duration of 0 stops all sound and empties the queue.
  void PlayTone(double frequency, double ticks);

  void SetBackground(bool background) { background_ = background; }
  bool Background() const { return background_; }

  // Seconds of Clock::Now at which everything queued so far has sounded.
  double QueueEnd() const { return queueEnd_; }

  // The pitch the PC timer produces for a requested frequency.
  static double TimerPitch(double frequency);

  // Called before the speaker makes its caller wait (so the screen can be shown first).
  std::function<void()> beforeWait;

 private:
  void WaitUntil(double t);
  void Append(double frequency, double seconds);

  Clock& clock_;
  SoundOutput& output_;
  bool background_ = false;
  double queueEnd_ = 0;
  std::deque<double> starts_;  // start times of queued entries not yet begun
};

}  // namespace orvex
