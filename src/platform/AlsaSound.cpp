#include "platform/AlsaSound.h"

#include "platform/System.h"

#ifdef ORVEX_HAVE_ALSA
#include <alsa/asoundlib.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#endif

namespace orvex {

#ifdef ORVEX_HAVE_ALSA
namespace {

constexpr unsigned kLatencyMicroseconds = 20000;  // device buffer; periods are a quarter
constexpr double kLongestGap = 0.1;    // a silence this long within the queue stops the stream
constexpr double kStartAhead = 0.004;  // the stream starts this long before the next tone
// A stream that falls behind the clock (the thread was held up, the device stalled) catches
// up by writing faster where the device allows; only this far behind does it skip ahead.
constexpr double kLongestLag = 0.1;
constexpr int kWriteAttempts = 3;

// ALSA reports its errors on stderr by default, which would land on the screen.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

std::chrono::duration<double> Seconds(double s) {
  return std::chrono::duration<double>(s);
}

// Starts a thread with every signal blocked, so that signals reach the program's own thread.
template <class F>
std::thread StartQuietThread(F&& body) {
  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  std::thread thread(std::forward<F>(body));
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return thread;
}

// Mono 16-bit samples at the synthesiser's rate, a short buffer in small periods, and
// playback that begins as soon as the first period is written.
bool Configure(snd_pcm_t* pcm, snd_pcm_uframes_t& bufferFrames, snd_pcm_uframes_t& periodFrames) {
  if (snd_pcm_nonblock(pcm, 0) < 0 ||
      snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                         static_cast<unsigned>(kSynthRate), 1, kLatencyMicroseconds) < 0 ||
      snd_pcm_get_params(pcm, &bufferFrames, &periodFrames) < 0 || periodFrames == 0) {
    return false;
  }
  snd_pcm_sw_params_t* software = nullptr;
  if (snd_pcm_sw_params_malloc(&software) < 0) return false;
  bool configured = snd_pcm_sw_params_current(pcm, software) >= 0 &&
                    snd_pcm_sw_params_set_start_threshold(pcm, software, periodFrames) >= 0 &&
                    snd_pcm_sw_params(pcm, software) >= 0;
  snd_pcm_sw_params_free(software);
  return configured;
}

}  // namespace

std::unique_ptr<AlsaSound> AlsaSound::Open(Clock& clock, const std::string& device) {
  snd_lib_error_set_handler(&IgnoreAlsaError);
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    return nullptr;
  }
  snd_pcm_uframes_t bufferFrames = 0;
  snd_pcm_uframes_t periodFrames = 0;
  if (!Configure(pcm, bufferFrames, periodFrames)) {
    snd_pcm_close(pcm);
    return nullptr;
  }
  return std::make_unique<AlsaSound>(clock, pcm, static_cast<long>(periodFrames),
                                     static_cast<double>(bufferFrames) / kSynthRate);
}

AlsaSound::AlsaSound(Clock& clock, snd_pcm_t* pcm, long periodFrames, double bufferSeconds)
    : clock_(clock),
      pcm_(pcm),
      periodFrames_(periodFrames),
      maxLead_(bufferSeconds + 2 * static_cast<double>(periodFrames) / kSynthRate) {
  thread_ = StartQuietThread([this] { Run(); });
}

AlsaSound::~AlsaSound() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
  snd_pcm_close(pcm_);
}

void AlsaSound::Play(double frequency, double start, double end) {
  {
    std::lock_guard lock(mutex_);
    if (broken_) return;
    tones_.push_back({frequency, start, end});
  }
  wake_.notify_all();
}

void AlsaSound::Silence() {
  {
    std::lock_guard lock(mutex_);
    tones_.clear();
    silenced_ = true;
  }
  wake_.notify_all();
}

double AlsaSound::StreamTime() const {
  return streamOrigin_ + static_cast<double>(streamFrames_) / kSynthRate;
}

void AlsaSound::Run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!NeedsToSleep(lock)) WritePeriod(lock);
  }
  if (running_) StopStream(lock, true);
}

// Decides whether a period is to be written now. When not, it waits (for a tone, for the
// clock to catch up with the stream, or until the next tone is near) or stops the stream,
// and returns true so that the loop looks again.
bool AlsaSound::NeedsToSleep(std::unique_lock<std::mutex>& lock) {
  if (silenced_ || broken_) {
    silenced_ = false;
    if (broken_) tones_.clear();
    if (running_) StopStream(lock, true);
    if (broken_) wake_.wait(lock, [&] { return stopping_; });
    return true;
  }
  double now = clock_.Now();
  double t = running_ ? StreamTime() : now;
  while (!tones_.empty() && tones_.front().end <= t) tones_.pop_front();
  if (tones_.empty()) {
    if (running_) {
      StopStream(lock, false);
    } else {
      wake_.wait(lock, [&] { return stopping_ || silenced_ || !tones_.empty(); });
    }
    return true;
  }
  double next = tones_.front().start;
  if (!running_) {
    if (next > now + kStartAhead) {
      wake_.wait_for(lock, Seconds(next - now - kStartAhead));
      return true;
    }
    StartStream(now, next);
    return false;
  }
  if (next > t + kLongestGap) {
    StopStream(lock, false);
    return true;
  }
  if (t > now + maxLead_) {
    wake_.wait_for(lock, Seconds(t - now - maxLead_));
    return true;
  }
  return false;
}

// The stream's first frame is the clock's present, or the start of a tone that began a
// moment ago (the thread woke late), so that no tone loses its beginning.
void AlsaSound::StartStream(double now, double firstTone) {
  double period = static_cast<double>(periodFrames_) / kSynthRate;
  streamOrigin_ = std::clamp(firstTone, now - period, now);
  streamFrames_ = 0;
  if (snd_pcm_prepare(pcm_) < 0) {
    broken_ = true;
    return;
  }
  running_ = true;
}

// Ends the stream: plays out what the device holds, or drops it at once when `discard`.
void AlsaSound::StopStream(std::unique_lock<std::mutex>& lock, bool discard) {
  running_ = false;
  lock.unlock();
  if (discard) {
    snd_pcm_drop(pcm_);
  } else {
    snd_pcm_drain(pcm_);
  }
  lock.lock();
}

void AlsaSound::WritePeriod(std::unique_lock<std::mutex>& lock) {
  double now = clock_.Now();
  double period = static_cast<double>(periodFrames_) / kSynthRate;
  if (StreamTime() < now - kLongestLag) {
    streamOrigin_ = now;
    streamFrames_ = 0;
  }
  double t = StreamTime();
  due_.clear();
  for (const ScheduledTone& tone : tones_) {
    if (tone.start >= t + period) break;
    due_.push_back(tone);
  }
  lock.unlock();
  samples_.resize(static_cast<std::size_t>(periodFrames_));
  RenderTones(due_, t, kSynthRate, samples_);
  bool written = Write(samples_);
  lock.lock();
  streamFrames_ += periodFrames_;
  framesWritten_ += periodFrames_;
  if (!written) broken_ = true;
}

bool AlsaSound::Write(const std::vector<std::int16_t>& samples) {
  const std::int16_t* data = samples.data();
  auto left = static_cast<snd_pcm_sframes_t>(samples.size());
  int failures = 0;
  while (left > 0) {
    snd_pcm_sframes_t n = snd_pcm_writei(pcm_, data, static_cast<snd_pcm_uframes_t>(left));
    if (n < 0) {
      if (++failures > kWriteAttempts || snd_pcm_recover(pcm_, static_cast<int>(n), 1) < 0) {
        return false;
      }
      continue;
    }
    data += n;
    left -= n;
  }
  return true;
}

#endif

std::unique_ptr<SoundOutput> OpenSoundOutput([[maybe_unused]] Clock& clock) {
#ifdef ORVEX_HAVE_ALSA
  if (auto alsa = AlsaSound::Open(clock, "default")) return alsa;
#endif
  return std::make_unique<SilentSound>();
}

}  // namespace orvex
