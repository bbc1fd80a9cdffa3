/*
 * Stands in for the machine's services in tests, driven by one VirtualClock that only moves
 * forward. ScriptedKeyboard feeds two queues: scripted presses, each released a delay after the
 * previous key was taken, and arrivals, moved into the type-ahead buffer as the clock passes their
 * times. Sleeps, polls and waits pull arrivals in before the clock moves on. MemoryFiles answers
 * reads from in-memory folders.
 */
#include "platform/Headless.h"

#include <cmath>
#include <cstdio>

namespace orvex {

VirtualClock::VirtualClock(std::string date, double secondsAfterMidnight)
    : date_(std::move(date)), startOfDay_(secondsAfterMidnight) {}

void VirtualClock::SleepUntil(double t) {
  // The clock never goes back, so an earlier target is a no-op.
  if (t > now_) now_ = t;
}

std::string VirtualClock::TimeText() {
  // now_ starts at 1000, so this is elapsed time plus the start of day: 50733 + 0 gives 14:05:33.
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

void ScriptedKeyboard::Arrive(const std::string& key, double at) {
  arrivals_.push_back({key, at});
}

void ScriptedKeyboard::Paste(const std::string& text, double at) {
  for (char ch : text) Arrive(std::string(1, ch), at);
}

double ScriptedKeyboard::NextAvailable() {
  // Needs a non-empty script. The first key's delay counts from the first time it is checked.
  if (lastTaken_ < 0) lastTaken_ = clock_.Now();
  return lastTaken_ + script_.front().delay;
}

// Moves the keys that have arrived by `until` into the type-ahead buffer, the clock
// following each arrival.
void ScriptedKeyboard::TakeIn(double until) {
  while (!arrivals_.empty() && arrivals_.front().at <= until) {
    Arrival arrival = std::move(arrivals_.front());
    arrivals_.pop_front();
    clock_.SleepUntil(arrival.at);
    // Ctrl+C interrupts on arrival, before it reaches the type-ahead buffer.
    if (arrival.key == "\x03") throw UserInterrupt();
    typeAhead_.Add(std::move(arrival.key));
  }
}

std::string ScriptedKeyboard::Poll() {
  TakeIn(clock_.Now());
  if (!typeAhead_.Empty()) return typeAhead_.Take();
  if (script_.empty() || NextAvailable() > clock_.Now()) return {};
  std::string key = script_.front().key;
  script_.pop_front();
  // The next scripted delay counts from this take.
  lastTaken_ = clock_.Now();
  if (key == "\x03") throw UserInterrupt();
  return key;
}

void ScriptedKeyboard::WaitForKey(double until) {
  TakeIn(clock_.Now());
  if (!typeAhead_.Empty()) return;
  if (script_.empty() && arrivals_.empty()) throw ScriptEnded();
  // Sleeps only to the earliest of the deadline, the next scripted key and the next arrival.
  double next = until;
  if (!script_.empty()) next = std::min(next, NextAvailable());
  if (!arrivals_.empty()) next = std::min(next, arrivals_.front().at);
  clock_.SleepUntil(next);
}

void ScriptedKeyboard::SleepUntil(double until) {
  TakeIn(until);
  clock_.SleepUntil(until);
}

std::vector<std::string> MemoryFiles::Places() const {
  std::vector<std::string> places{kFirstPlace};
  for (const auto& [place, folder] : further) places.push_back(place);
  return places;
}

FileCopy MemoryFiles::ReadCopy(const std::string& place, const std::string& name,
                               std::size_t limit) {
  const Folder* folder = place == kFirstPlace ? &files : nullptr;
  for (const auto& [furtherPlace, furtherFolder] : further) {
    if (furtherPlace == place) folder = &furtherFolder;
  }
  // A later matching place in `further` overrides an earlier one.
  auto found = folder ? folder->find(name) : Folder::const_iterator{};
  if (!folder || found == folder->end()) return {};
  if (unreadable.contains(place + "/" + name)) return {FileCopy::State::kUnreadable, {}};
  const std::vector<std::uint8_t>& bytes = found->second;
  // Copies at most `limit` bytes.
  auto end = bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), limit));
  return {FileCopy::State::kRead, {bytes.begin(), end}};
}

}  // namespace orvex
