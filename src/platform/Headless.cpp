#include "platform/Headless.h"

#include <cmath>
#include <cstdio>

namespace orvex {

VirtualClock::VirtualClock(std::string date, double secondsAfterMidnight)
    : date_(std::move(date)), startOfDay_(secondsAfterMidnight) {}

void VirtualClock::SleepUntil(double t) {
  if (t > now_) now_ = t;
}

std::string VirtualClock::TimeText() {
  auto second = static_cast<long long>(std::floor(startOfDay_ + (now_ - 1000.0))) % 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", second / 3600, second / 60 % 60,
                second % 60);
  return text;
}

void HeadlessDisplay::Present(const CellArray& cells, const CursorState& cursor) {
  ++presentCount;
  shown = cells;
  shownCursor = cursor;
}

void ScriptedKeyboard::Press(const std::string& key, double delay) {
  script_.push_back({key, delay});
}

void ScriptedKeyboard::Type(const std::string& text, double delay) {
  for (char ch : text) Press(std::string(1, ch), delay);
}

double ScriptedKeyboard::NextAvailable() {
  if (lastTaken_ < 0) lastTaken_ = clock_.Now();
  return lastTaken_ + script_.front().delay;
}

std::string ScriptedKeyboard::Poll() {
  if (script_.empty() || NextAvailable() > clock_.Now()) return {};
  std::string key = script_.front().key;
  script_.pop_front();
  lastTaken_ = clock_.Now();
  return key;
}

void ScriptedKeyboard::WaitForKey(double until) {
  if (script_.empty()) throw ScriptEnded();
  clock_.SleepUntil(std::min(until, NextAvailable()));
}

std::vector<std::uint8_t> MemoryFiles::Read(const std::string& name, std::size_t offset,
                                            std::size_t count) {
  auto found = files.find(name);
  if (found == files.end() || offset >= found->second.size()) return {};
  auto begin = found->second.begin() + static_cast<std::ptrdiff_t>(offset);
  auto end = found->second.begin() +
             static_cast<std::ptrdiff_t>(std::min(found->second.size(), offset + count));
  return {begin, end};
}

}  // namespace orvex
