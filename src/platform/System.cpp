/*
 * Provides the real clock, date and time text and file lookup on a POSIX system. SystemClock
 * counts steady seconds since it was built, plus one, so its first reading is about 1.0.
 * DiskFiles::Standard builds the ordered folder list. ReadCopy reads at most `limit` bytes of one
 * regular file: it returns a default FileCopy when the file or folder is absent, and kUnreadable
 * with no bytes on any other failure.
 */
#include "platform/System.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <thread>

#ifndef ORVEX_DATA_DIR
#define ORVEX_DATA_DIR "/usr/local/share/orvex"
#endif

namespace orvex {
namespace {

std::tm LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string Format(const char* format) {
  std::tm local = LocalNow();
  char text[32];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

}  // namespace

SystemClock::SystemClock() : origin_(std::chrono::steady_clock::now()) {}

double SystemClock::Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count() + 1.0;
}

void SystemClock::SleepUntil(double t) {
  double wait = t - Now();
  // A time already past returns at once, without sleeping.
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

std::string SystemClock::DateText() {
  return Format("%m-%d-%Y");
}
std::string SystemClock::TimeText() {
  return Format("%H:%M:%S");
}

DiskFiles DiskFiles::Standard() {
  std::error_code error;
  // The current folder by its full name, so that a message can say where it looked.
  std::filesystem::path current = std::filesystem::current_path(error);
  // If the current folder cannot be found, the relative "." still stands for it.
  std::vector<std::string> folders{error ? std::string(".") : current.string()};
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) folders.push_back(self.parent_path().string());
  folders.emplace_back(ORVEX_DATA_DIR);
  // An installation moved to another prefix keeps its data beside its bin folder.
  if (!error) folders.push_back((self.parent_path().parent_path() / "share" / "orvex").string());
  return DiskFiles(std::move(folders));
}

FileCopy DiskFiles::ReadCopy(const std::string& folder, const std::string& name,
                             std::size_t limit) {
  std::string path = (std::filesystem::path(folder) / name).string();
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return {FileCopy::State::kUnreadable, {}};
  }
  FileCopy copy{FileCopy::State::kRead, {}};
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    copy.state = FileCopy::State::kUnreadable;  // a folder or a device is no picture file
  } else {
    // Bytes past `limit` are left unread and the state stays kRead; the buffer then shrinks to
    // what arrived.
    copy.bytes.resize(limit);
    std::size_t filled = 0;
    while (filled < limit) {
      ssize_t count = read(fd, copy.bytes.data() + filled, limit - filled);
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) copy.state = FileCopy::State::kUnreadable;
      // Zero is end of file; a negative count has already marked the copy unreadable.
      if (count <= 0) break;
      filled += static_cast<std::size_t>(count);
    }
    copy.bytes.resize(filled);
  }
  close(fd);  // opened for reading only: closing cannot lose anything
  // A failed read returns no partial bytes.
  if (copy.state != FileCopy::State::kRead) copy.bytes.clear();
  return copy;
}

}  // namespace orvex
