#pragma once
// The headless machine for tests: a display that keeps what it was shown, a scripted
// keyboard, a virtual clock that jumps forward instead of sleeping, a sound output that
// records every tone, and files held in memory.

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Platform.h"
#include "platform/KeyboardClock.h"
#include "platform/TypeAhead.h"

namespace orvex {

// Thrown when the program waits for a key and the script has none left: it ends a run.
struct ScriptEnded : std::exception {
  const char* what() const noexcept override { return "key script ended"; }
};

class VirtualClock : public Clock {
 public:
  // The virtual time starts at the given time of day (seconds after midnight) on the date.
  explicit VirtualClock(std::string date = "01-05-2005", double secondsAfterMidnight = 50733);
  double Now() override { return now_; }
  void SleepUntil(double t) override;
  std::string DateText() override { return date_; }
  std::string TimeText() override;
  void Advance(double seconds) { now_ += seconds; }

 private:
  std::string date_;
  double startOfDay_;
  double now_ = 1000.0;  // an arbitrary origin, well away from zero
};

class HeadlessDisplay : public Display {
 public:
  void Present(const CellArray& cells, const CursorState& cursor) override;
  bool IsMonochrome() const override { return monochrome; }

  bool monochrome = false;
  int presentCount = 0;
  CellArray shown{};
  CursorState shownCursor;
};

class ScriptedKeyboard : public Keyboard {
 public:
  explicit ScriptedKeyboard(Clock& clock) : clock_(clock) {}

  // Queues a key text typed by a user who waits for the program: it becomes available
  // `delay` seconds after the key before it was taken (or after the start, for the first
  // key). Ctrl+C interrupts when the program takes it.
  void Press(const std::string& key, double delay = 0);
  // Queues every byte of the text as a key of its own.
  void Type(const std::string& text, double delay = 0);

  // A key that arrives at clock time `at` whether or not the program is ready for it, as a
  // pasted or held key does: it goes into the type-ahead buffer (or is dropped when that is
  // full), and Ctrl+C interrupts as soon as it arrives.
  void Arrive(const std::string& key, double at);
  // Every byte of the text arrives at clock time `at`.
  void Paste(const std::string& text, double at);

  std::string Poll() override;
  void WaitForKey(double until) override;
  void SleepUntil(double until) override;
  bool TakeOverflow() override { return typeAhead_.TakeOverflow(); }
  bool KeyWaiting() const override { return !typeAhead_.Empty(); }

  // Keys of the script and arrivals not yet taken in.
  std::size_t Remaining() const { return script_.size() + arrivals_.size(); }

 private:
  struct Entry {
    std::string key;
    double delay;
  };
  struct Arrival {
    std::string key;
    double at;
  };
  double NextAvailable();
  void TakeIn(double until);

  Clock& clock_;
  std::deque<Entry> script_;
  std::deque<Arrival> arrivals_;  // in order of arrival
  TypeAhead typeAhead_;
  double lastTaken_ = -1;
};

struct RecordedTone {
  double frequency;
  double start;
  double end;
};

class RecordingSound : public SoundOutput {
 public:
  void Play(double frequency, double start, double end) override {
    tones.push_back({frequency, start, end});
  }
  void Silence() override { ++silences; }

  std::vector<RecordedTone> tones;
  int silences = 0;
};

// Files held in memory: `files` is the first place looked in; `further` are the places
// after it, in order. A file named in `unreadable` ("place/name") fails to read, as one
// without read permission does.
class MemoryFiles : public FileSource {
 public:
  using Folder = std::map<std::string, std::vector<std::uint8_t>>;
  static constexpr const char* kFirstPlace = "memory";

  std::vector<std::string> Places() const override;
  FileCopy ReadCopy(const std::string& place, const std::string& name, std::size_t limit) override;

  Folder files;
  std::vector<std::pair<std::string, Folder>> further;
  std::set<std::string> unreadable;
};

// All five services together.
// The program's sleeps go through the keyboard (see KeyboardClock), as on the real machine.
struct HeadlessMachine {
  HeadlessMachine() : keyboard(clock), programClock(clock, keyboard) {}
  Platform platform() { return Platform{display, keyboard, programClock, sound, files}; }

  VirtualClock clock;
  HeadlessDisplay display;
  ScriptedKeyboard keyboard;
  KeyboardClock programClock;
  RecordingSound sound;
  MemoryFiles files;
};

}  // namespace orvex
