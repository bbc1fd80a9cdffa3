/*
 * Draws a one-line progress indicator on a terminal stream. Phase and Advance record the current
 * phase and fraction under the mutex. A helper thread, started only when the stream is a terminal,
 * wakes every 200 ms and redraws the line once the phase has lasted a second. Finish and the
 * destructor erase the line with a carriage return and erase-to-end-of-line.
 */
#include "cli/ProgressLine.h"

#include <unistd.h>

namespace orvex::cli {

namespace {

constexpr auto kQuietTime = std::chrono::seconds(1);
constexpr auto kRedrawTime = std::chrono::milliseconds(200);

}  // namespace

ProgressLine::ProgressLine(std::FILE* stream) : stream_(stream) {
  // Without a terminal no thread runs, so Phase and Advance only record state and nothing is ever
  // drawn.
  if (::isatty(::fileno(stream)) == 1) thread_ = std::thread([this] { Run(); });
}

ProgressLine::~ProgressLine() {
  {
    // stop_ is set under the lock and the thread is woken before the join, so the thread leaves
    // its wait at once; the line is cleared only after the thread has ended.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  std::lock_guard lock(mutex_);
  ClearLocked();
}

void ProgressLine::ClearLocked() {
  // Callers hold mutex_; nothing is written unless the thread has drawn the line.
  if (!shown_) return;
  std::fputs("\r\033[K", stream_);
  std::fflush(stream_);
  shown_ = false;
}

void ProgressLine::Phase(std::string_view name) {
  std::lock_guard lock(mutex_);
  ClearLocked();
  phase_ = name;
  // -1 marks an unknown fraction until Advance reports one, so the line shows elapsed seconds
  // instead of a percentage.
  fraction_ = -1.0;
  started_ = std::chrono::steady_clock::now();
}

void ProgressLine::Advance(double fraction) {
  std::lock_guard lock(mutex_);
  fraction_ = fraction;
}

void ProgressLine::Finish() {
  std::lock_guard lock(mutex_);
  ClearLocked();
  phase_.clear();
}

void ProgressLine::Run() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    wake_.wait_for(lock, kRedrawTime);
    // A wake with no current phase, or one caused by stopping, draws nothing.
    if (stop_ || phase_.empty()) continue;
    const auto elapsed = std::chrono::steady_clock::now() - started_;
    if (elapsed < kQuietTime) continue;
    const double seconds = std::chrono::duration<double>(elapsed).count();
    if (fraction_ >= 0.0) {
      // A fraction of 0.5 prints " 50%", since %3.0f pads to three columns.
      std::fprintf(stream_, "\r\033[Korvex solve: %s %3.0f%%", phase_.c_str(), fraction_ * 100.0);
    } else {
      std::fprintf(stream_, "\r\033[Korvex solve: %s %.0f s", phase_.c_str(), seconds);
    }
    std::fflush(stream_);
    shown_ = true;
  }
}

}  // namespace orvex::cli
