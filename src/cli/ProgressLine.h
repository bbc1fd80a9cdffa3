#pragma once
// A progress line on standard error for the long phases of a solve: shown once a phase has
// run for a second, and only when standard error is a terminal. A helper thread redraws it
// a few times a second while it sleeps otherwise.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "circuit/Progress.h"

namespace orvex::cli {

class ProgressLine : public circuit::Progress {
 public:
  explicit ProgressLine(std::FILE* stream);
  ~ProgressLine() override;
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  void Phase(std::string_view name) override;
  void Advance(double fraction) override;
  // Ends the current phase and clears the line.
  void Finish();

 private:
  void Run();
  void ClearLocked();

  std::FILE* stream_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::string phase_;
  std::chrono::steady_clock::time_point started_;
  double fraction_ = -1.0;  // unknown
  bool shown_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace orvex::cli
