#pragma once
// The real speaker: the tone synthesiser playing through ALSA on a thread of its own.

#include <memory>
#include <string>

#include "core/Platform.h"

#ifdef ORVEX_HAVE_ALSA
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/ToneSynth.h"

struct _snd_pcm;
#endif

namespace orvex {

// The default ALSA device when one can be opened; otherwise a silent output. Prints nothing.
std::unique_ptr<SoundOutput> OpenSoundOutput(Clock& clock);

#ifdef ORVEX_HAVE_ALSA

// Renders the tones it is given at their times on the clock. The audio thread writes a few
// milliseconds at a time, keeps no more than a short lead over the clock (so a device that
// takes samples faster than real time is paced, not flooded) and, when nothing is queued,
// stops the stream and sleeps until a tone arrives.
class AlsaSound : public SoundOutput {
 public:
  // Opens an ALSA playback device by name; nullptr when it cannot be opened or set up.
  static std::unique_ptr<AlsaSound> Open(Clock& clock, const std::string& device);

  AlsaSound(Clock& clock, _snd_pcm* pcm, long periodFrames, double bufferSeconds);
  ~AlsaSound() override;
  AlsaSound(const AlsaSound&) = delete;
  AlsaSound& operator=(const AlsaSound&) = delete;

  void Play(double frequency, double start, double end) override;
  void Silence() override;

  // Sample frames handed to the device so far.
  std::int64_t FramesWritten() const { return framesWritten_; }
  // True while no stream is running (nothing queued, the thread asleep).
  bool Idle() const { return !running_; }

 private:
  void Run();
  bool NeedsToSleep(std::unique_lock<std::mutex>& lock);
  void StartStream(double now, double firstTone);
  void StopStream(std::unique_lock<std::mutex>& lock, bool discard);
  void WritePeriod(std::unique_lock<std::mutex>& lock);
  bool Write(const std::vector<std::int16_t>& samples);
  double StreamTime() const;

  Clock& clock_;
  _snd_pcm* pcm_;
  const long periodFrames_;
  const double maxLead_;  // how far the written samples may run ahead of the clock

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<ScheduledTone> tones_;  // guarded by mutex_
  bool stopping_ = false;            // guarded by mutex_
  bool silenced_ = false;            // guarded by mutex_: drop what the device holds
  bool broken_ = false;              // the device failed; stay silent

  // Owned by the audio thread: the clock time of the stream's first frame and the frames
  // written since.
  double streamOrigin_ = 0;
  std::int64_t streamFrames_ = 0;
  std::vector<ScheduledTone> due_;
  std::vector<std::int16_t> samples_;
  std::atomic<bool> running_{false};
  std::atomic<std::int64_t> framesWritten_{0};
  std::thread thread_;
};

#endif

}  // namespace orvex
