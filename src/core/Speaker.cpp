/*
 * Schedules each tone, note and rest on the program clock: an entry starts where the queue ends,
 * or now if the queue has run dry, and goes to the sound output at once with its start and end.
 * starts_ counts entries not yet begun, which bounds the background queue; foreground playing
 * instead waits until queueEnd_. Any wait shows the screen first.
 */
#include "core/Speaker.h"

#include <algorithm>
#include <cmath>

#include "core/RuntimeError.h"

namespace orvex {
namespace {

constexpr double kTimerHz = 1193180.0;
constexpr double kLowestTone = 37;
constexpr double kHighestTone = 32767;
constexpr double kLongestTicks = 65535;

bool IsPlayableTone(double frequency) {
  return frequency == 0 || (frequency >= kLowestTone && frequency <= kHighestTone);
}

}  // namespace

Speaker::Speaker(Clock& clock, SoundOutput& output) : clock_(clock), output_(output) {}

double Speaker::TimerPitch(double frequency) {
  // Example: for 440 Hz the divisor 1193180 / 440 = 2711.8 rounds down to 2711, giving about
  // 440.13 Hz.
  return kTimerHz / std::floor(kTimerHz / frequency);
}

void Speaker::ShowScreen() {
  if (showScreen) showScreen();
}

void Speaker::WaitUntil(double t) {
  if (clock_.Now() >= t) return;
  ShowScreen();
  clock_.SleepUntil(t);
}

void Speaker::DropBegun(double now) {
  while (!starts_.empty() && starts_.front() <= now) starts_.pop_front();
}

// Foreground: waits until everything queued before has sounded. Background: waits only while
// the queue is full, until its oldest entry begins and leaves it.
void Speaker::WaitForTurn() {
  if (!background_) {
    WaitUntil(queueEnd_);
    ShowScreen();
  } else {
    DropBegun(clock_.Now());
    if (starts_.size() >= kQueueSize) WaitUntil(starts_.front());
  }
  DropBegun(clock_.Now());
}

void Speaker::PlayTone(double frequency, double ticks) {
  // The negated range test also rejects a NaN duration.
  if (!IsPlayableTone(frequency) || !(ticks >= 0 && ticks <= kLongestTicks)) {
    RaiseIllegalFunctionCall();
  }
  if (ticks == 0) {
    StopAll();
    return;
  }
  double seconds = ticks / kTicksPerSecond;
  PlayNote(frequency, seconds, seconds);
}

void Speaker::PlayNote(double frequency, double seconds, double soundSeconds) {
  WaitForTurn();
  Queue(frequency, seconds, soundSeconds);
}

void Speaker::Alert(double frequency, double ticks) {
  // Skips WaitForTurn, so it queues even past kQueueSize and never holds the caller up; dropping
  // begun entries still keeps starts_ current.
  DropBegun(clock_.Now());
  double seconds = ticks / kTicksPerSecond;
  Queue(frequency, seconds, seconds);
}

void Speaker::Queue(double frequency, double seconds, double soundSeconds) {
  double start = std::max(clock_.Now(), queueEnd_);
  if (frequency > 0 && soundSeconds > 0) {
    output_.Play(TimerPitch(frequency), start, start + soundSeconds);
  }
  starts_.push_back(start);
  queueEnd_ = start + seconds;
}

void Speaker::StopAll() {
  output_.Silence();
  starts_.clear();
  queueEnd_ = clock_.Now();
}

}  // namespace orvex
