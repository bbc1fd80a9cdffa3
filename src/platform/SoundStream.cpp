#include "platform/SoundStream.h"

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>

namespace orvex {
namespace {

constexpr double kLongestGap = 0.1;    // a silence this long within the queue stops the stream
constexpr double kStartAhead = 0.004;  // the stream starts this long before the next tone
// A stream that falls behind the clock (the thread was held up, the device stalled) catches
// up by writing faster where the device allows; only this far behind does it skip ahead.
constexpr double kLongestLag = 0.1;
// The longest single wait for the device, so that a stop request is seen soon.
constexpr double kWaitSlice = 0.05;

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

}  // namespace

// Everything the audio thread touches. It lives as long as the thread does, so that a
// thread left behind in a device write finds its state intact when (if ever) it returns.
struct SoundStream::State {
  State(Clock& c, std::unique_ptr<PcmDevice> d)
      : clock(c),
        device(std::move(d)),
        periodFrames(device->PeriodFrames()),
        period(static_cast<double>(periodFrames) / kSynthRate),
        maxLead(device->BufferSeconds() + 2 * period) {}

  void Run();
  bool NeedsToSleep(std::unique_lock<std::mutex>& lock);
  void StartStream(double now, double firstTone);
  void StopStream(std::unique_lock<std::mutex>& lock, bool playOut);
  void WritePeriod(std::unique_lock<std::mutex>& lock);
  bool Write(std::unique_lock<std::mutex>& lock);
  void GiveUpDevice(std::unique_lock<std::mutex>& lock);
  void CloseDevice(std::unique_lock<std::mutex>& lock);
  double StreamTime() const {
    return streamOrigin + static_cast<double>(streamFrames) / kSynthRate;
  }

  Clock& clock;  // not used once `stopping` is set: the clock may be gone by then
  std::unique_ptr<PcmDevice> device;
  const long periodFrames;
  const double period;
  const double maxLead;  // how far the written samples may run ahead of the clock

  mutable std::mutex mutex;
  std::condition_variable wake;      // the audio thread waits on it for tones and stops
  std::condition_variable finished;  // the owner waits on it at shutdown
  std::deque<ScheduledTone> tones;   // guarded by mutex
  bool stopping = false;             // guarded by mutex
  bool silenced = false;             // guarded by mutex: drop what the device holds
  bool closed = false;               // guarded by mutex: the device is given up
  bool done = false;                 // guarded by mutex: the thread has ended
  double progressAt = 0;             // guarded by mutex: when the thread last moved on

  // Owned by the audio thread: the clock time of the stream's first frame and the frames
  // written since.
  double streamOrigin = 0;
  std::int64_t streamFrames = 0;
  std::vector<ScheduledTone> due;
  std::vector<std::int16_t> samples;
  std::atomic<bool> running{false};
  std::atomic<std::int64_t> framesWritten{0};
};

void SoundStream::State::Run() {
  std::unique_lock lock(mutex);
  while (!stopping) {
    if (!NeedsToSleep(lock)) WritePeriod(lock);
  }
  if (running && device) device->Drop();
  running = false;
  done = true;
  finished.notify_all();
}

// Decides whether a period is to be written now. When not, it waits (for a tone, for the
// clock to catch up with the stream, or until the next tone is near) or stops the stream,
// and returns true so that the loop looks again.
bool SoundStream::State::NeedsToSleep(std::unique_lock<std::mutex>& lock) {
  if (closed) {
    CloseDevice(lock);
    tones.clear();
    wake.wait(lock, [&] { return stopping; });
    return true;
  }
  if (silenced) {
    silenced = false;
    if (running) StopStream(lock, false);
    return true;
  }
  double now = clock.Now();
  progressAt = now;
  double t = running ? StreamTime() : now;
  while (!tones.empty() && tones.front().end <= t) tones.pop_front();
  if (tones.empty()) {
    if (running) {
      StopStream(lock, true);
    } else {
      wake.wait(lock, [&] { return stopping || silenced || !tones.empty(); });
    }
    return true;
  }
  double next = tones.front().start;
  if (!running) {
    if (next > now + kStartAhead) {
      wake.wait_for(lock, Seconds(next - now - kStartAhead));
      return true;
    }
    StartStream(now, next);
    return false;
  }
  if (next > t + kLongestGap) {
    StopStream(lock, true);
    return true;
  }
  if (t > now + maxLead) {
    wake.wait_for(lock, Seconds(t - now - maxLead));
    return true;
  }
  return false;
}

// The stream's first frame is the clock's present, or the start of a tone that began a
// moment ago (the thread woke late), so that no tone loses its beginning.
void SoundStream::State::StartStream(double now, double firstTone) {
  streamOrigin = std::clamp(firstTone, now - period, now);
  streamFrames = 0;
  if (!device->Prepare()) {
    closed = true;
    return;
  }
  running = true;
}

// Ends the stream. With `playOut` it first lets the device play what it holds, waiting no
// longer than the written samples run ahead of the clock (a stop request cuts that short);
// the device is never asked to drain, which can block for good on a stalled device.
void SoundStream::State::StopStream(std::unique_lock<std::mutex>& lock, bool playOut) {
  running = false;
  if (playOut) {
    double ahead = StreamTime() - clock.Now();
    if (ahead > 0) wake.wait_for(lock, Seconds(ahead), [&] { return stopping || silenced; });
  }
  lock.unlock();
  device->Drop();
  lock.lock();
}

void SoundStream::State::WritePeriod(std::unique_lock<std::mutex>& lock) {
  double now = clock.Now();
  if (StreamTime() < now - kLongestLag) {
    streamOrigin = now;
    streamFrames = 0;
  }
  double t = StreamTime();
  due.clear();
  for (const ScheduledTone& tone : tones) {
    if (tone.start >= t + period) break;
    due.push_back(tone);
  }
  samples.resize(static_cast<std::size_t>(periodFrames));
  RenderTones(due, t, kSynthRate, samples);
  if (!Write(lock)) {
    if (!stopping) GiveUpDevice(lock);
    return;
  }
  streamFrames += periodFrames;
  framesWritten += periodFrames;
}

// Hands the period to the device, waiting for room in short slices without the lock. False
// when the device failed, took nothing for kStallLimit, or a stop, a Silence or a close
// came meanwhile.
bool SoundStream::State::Write(std::unique_lock<std::mutex>& lock) {
  const std::int16_t* data = samples.data();
  long left = periodFrames;
  double lastTaken = clock.Now();
  while (left > 0) {
    lock.unlock();
    bool writable = device->WaitWritable(kWaitSlice);
    long taken = writable ? device->Write(data, left) : 0;
    lock.lock();
    if (taken < 0 || stopping || silenced || closed) return false;
    double now = clock.Now();
    if (taken > 0) {
      lastTaken = now;
      progressAt = now;
    } else if (now - lastTaken > kStallLimit) {
      return false;
    } else if (writable) {
      // Said to have room, yet took nothing: pause instead of spinning.
      wake.wait_for(lock, Seconds(kWaitSlice / 10));
    }
    data += taken;
    left -= taken;
  }
  return true;
}

// The device failed or stalled: it is closed and the stream stays silent from now on.
void SoundStream::State::GiveUpDevice(std::unique_lock<std::mutex>& lock) {
  if (silenced) return;  // a Silence cut the write short; the device is fine
  closed = true;
  CloseDevice(lock);
}

void SoundStream::State::CloseDevice(std::unique_lock<std::mutex>& lock) {
  running = false;
  std::unique_ptr<PcmDevice> gone = std::move(device);
  if (!gone) return;
  lock.unlock();
  gone->Drop();
  gone.reset();
  lock.lock();
}

SoundStream::SoundStream(Clock& clock, std::unique_ptr<PcmDevice> device)
    : state_(std::make_shared<State>(clock, std::move(device))) {
  state_->progressAt = clock.Now();
  thread_ = StartQuietThread([state = state_] { state->Run(); });
}

SoundStream::~SoundStream() {
  bool ended;
  {
    std::unique_lock lock(state_->mutex);
    state_->stopping = true;
    state_->wake.notify_all();
    ended = state_->finished.wait_for(lock, Seconds(kShutdownLimit), [&] { return state_->done; });
  }
  // A thread held in a device write that never returns is left behind; it keeps its own
  // share of the state and ends, if ever, without touching anything else.
  if (ended) {
    thread_.join();
  } else {
    thread_.detach();
  }
}

void SoundStream::Play(double frequency, double start, double end) {
  State& s = *state_;
  {
    std::lock_guard lock(s.mutex);
    if (s.closed) return;
    // A thread that has not moved on for kStallLimit while tones wait is stuck in the
    // device: the stream is given up, so that tones do not pile up for nobody.
    double now = s.clock.Now();
    if (s.running && now - s.progressAt > kStallLimit) {
      s.closed = true;
      s.tones.clear();
      return;
    }
    s.tones.push_back({frequency, start, end});
  }
  s.wake.notify_all();
}

void SoundStream::Silence() {
  {
    std::lock_guard lock(state_->mutex);
    state_->tones.clear();
    state_->silenced = true;
  }
  state_->wake.notify_all();
}

std::int64_t SoundStream::FramesWritten() const {
  return state_->framesWritten;
}

bool SoundStream::Idle() const {
  return !state_->running;
}

bool SoundStream::Closed() const {
  std::lock_guard lock(state_->mutex);
  return state_->closed;
}

}  // namespace orvex
