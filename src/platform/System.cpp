#include "platform/System.h"

#include <ctime>
#include <filesystem>
#include <fstream>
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
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

std::string SystemClock::DateText() {
  return Format("%m-%d-%Y");
}
std::string SystemClock::TimeText() {
  return Format("%H:%M:%S");
}

DiskFiles DiskFiles::Standard() {
  std::vector<std::string> folders{"."};
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) folders.push_back(self.parent_path().string());
  folders.emplace_back(ORVEX_DATA_DIR);
  // An installation moved to another prefix keeps its data beside its bin folder.
  if (!error) folders.push_back((self.parent_path().parent_path() / "share" / "orvex").string());
  return DiskFiles(std::move(folders));
}

std::string DiskFiles::Locate(const std::string& name) const {
  for (const auto& folder : folders_) {
    std::filesystem::path path = std::filesystem::path(folder) / name;
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return path.string();
  }
  return {};
}

std::vector<std::uint8_t> DiskFiles::Read(const std::string& name, std::size_t offset,
                                          std::size_t count) {
  std::string path = Locate(name);
  if (path.empty()) return {};
  std::ifstream file(path, std::ios::binary);
  if (!file.seekg(static_cast<std::streamoff>(offset))) return {};
  std::vector<std::uint8_t> bytes(count);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return bytes;
}

}  // namespace orvex
