#pragma once
// The real machine services that need no terminal: the system clock, files on disk and a
// silent sound output.

#include <chrono>
#include <string>
#include <vector>

#include "core/Platform.h"

namespace orvex {

class SystemClock : public Clock {
 public:
  SystemClock();
  double Now() override;
  void SleepUntil(double t) override;
  std::string DateText() override;
  std::string TimeText() override;

 private:
  std::chrono::steady_clock::time_point origin_;
};

// Files on disk, looked up in a list of folders; never creates or writes one.
class DiskFiles : public FileSource {
 public:
  explicit DiskFiles(std::vector<std::string> folders) : folders_(std::move(folders)) {}
  // The current folder, then the folder of the running program, then the installed data
  // folder (the one configured, then share/orvex beside the program's bin folder).
  static DiskFiles Standard();

  std::vector<std::string> Places() const override { return folders_; }
  FileCopy ReadCopy(const std::string& folder, const std::string& name, std::size_t limit) override;

 private:
  std::vector<std::string> folders_;
};

class SilentSound : public SoundOutput {
 public:
  void Play(double, double, double) override {}
  void Silence() override {}
};

}  // namespace orvex
