#pragma once
// The speaker's sound stream: renders the tones it is given at their times on the clock and
// hands the samples to a playback device from a thread of its own. The program's thread
// never waits for the device: a device that stops taking samples for more than a second is
// closed and the program goes on silent, and shutting down waits for the audio thread only
// briefly, leaving it behind when the device holds it in a write that never returns.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/Platform.h"
#include "platform/ToneSynth.h"

namespace orvex {

// A playback device as the sound stream drives it: mono 16-bit samples at kSynthRate.
class PcmDevice {
 public:
  virtual ~PcmDevice() = default;
  // Frames handed over in one write.
  virtual long PeriodFrames() const = 0;
  // Seconds of sound the device holds before it plays them.
  virtual double BufferSeconds() const = 0;
  // Gets ready for a new stream; false when the device has failed.
  virtual bool Prepare() = 0;
  // Waits until the device can take frames, at most `timeout` seconds; false when it still
  // cannot.
  virtual bool WaitWritable(double timeout) = 0;
  // Hands over frames without waiting: how many it took (0 when it has no room), negative
  // when it has failed for good.
  virtual long Write(const std::int16_t* samples, long frames) = 0;
  // Stops the stream at once, dropping what the device holds.
  virtual void Drop() = 0;
};

class SoundStream : public SoundOutput {
 public:
  // A device that takes no sample for this long is closed for the rest of the run.
  static constexpr double kStallLimit = 1.0;
  // How long shutting down waits for the audio thread.
  static constexpr double kShutdownLimit = 0.3;

  SoundStream(Clock& clock, std::unique_ptr<PcmDevice> device);
  ~SoundStream() override;
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;

  void Play(double frequency, double start, double end) override;
  void Silence() override;

  // Sample frames handed to the device so far.
  std::int64_t FramesWritten() const;
  // True while no stream is running (nothing queued, the thread asleep).
  bool Idle() const;
  // True once the device has been given up and the stream is silent.
  bool Closed() const;

 private:
  struct State;
  std::shared_ptr<State> state_;  // shared with the audio thread, which may outlive us
  std::thread thread_;
};

}  // namespace orvex
