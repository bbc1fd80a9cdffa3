/*
 * Checks tone requests and lays them end to end on one timeline whose end is queueEnd_, passing
 * each sounding tone to the SoundOutput with its start and end on the clock. Foreground mode first
 * waits for everything queued; background mode waits only when kQueueSize entries have yet to
 * start, and then for the oldest of them.
 */
#include "platform/Speaker.h"

#include <cmath>

#include "screen/RuntimeError.h"

namespace orvex {

Speaker::Speaker(Clock& clock, SoundOutput& output) : clock_(clock), output_(output) {}

double Speaker::TimerPitch(double frequency) {
  constexpr double kTimerHz = 1193180.0;
  // The pitch comes from a whole divisor of the timer rate: 440 Hz gives floor(2711.77) = 2711, so
  // 1193180 / 2711 ≈ 440.13 Hz.
  return kTimerHz / std::floor(kTimerHz / frequency);
}

void Speaker::WaitUntil(double t) {
  if (clock_.Now() >= t) return;
  if (beforeWait) beforeWait();
  clock_.SleepUntil(t);
}

void Speaker::PlayTone(double frequency, double ticks) {
  if (frequency < 0 || (frequency > 0 && frequency < 37) || frequency > 32767 || ticks < 0 ||
      !std::isfinite(ticks)) {
    RaiseIllegalFunctionCall();
  }
  if (ticks == 0) {
    output_.Silence();
    starts_.clear();
    queueEnd_ = clock_.Now();
    return;
  }
  Append(frequency, ticks / kTicksPerSecond);
}

void Speaker::Append(double frequency, double seconds) {
  double now = clock_.Now();
  if (!background_) {
    WaitUntil(queueEnd_);
    now = clock_.Now();
  } else {
    while (!starts_.empty() && starts_.front() <= now) starts_.pop_front();
    if (starts_.size() >= kQueueSize) {
      WaitUntil(starts_.front());
      now = clock_.Now();
      while (!starts_.empty() && starts_.front() <= now) starts_.pop_front();
    }
  }
  double start = std::max(now, queueEnd_);
  double end = start + seconds;
  if (frequency > 0) output_.Play(TimerPitch(frequency), start, end);
  starts_.push_back(start);
  queueEnd_ = end;
}

}  // namespace orvex
