#pragma once
// The headless machine for tests: a display that keeps what it was shown, a scripted
// keyboard, a virtual clock that jumps forward instead of sleeping, a sound output that
// records every tone, and files held in memory.

#include <cstdint>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Platform.h"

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

  // Queues a key text. It becomes available `delay` seconds after the key before it was
  // taken (or after the start, for the first key).
  void Press(const std::string& key, double delay = 0);
  // Queues every byte of the text as a key of its own.
  void Type(const std::string& text, double delay = 0);

  std::string Poll() override;
  void WaitForKey(double until) override;

  std::size_t Remaining() const { return script_.size(); }

 private:
  struct Entry {
    std::string key;
    double delay;
  };
  double NextAvailable();

  Clock& clock_;
  std::deque<Entry> script_;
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

class MemoryFiles : public FileSource {
 public:
  std::vector<std::uint8_t> Read(const std::string& name, std::size_t offset,
                                 std::size_t count) override;
  std::map<std::string, std::vector<std::uint8_t>> files;
};

// All five services together.
struct HeadlessMachine {
  HeadlessMachine() : keyboard(clock) {}
  Platform platform() { return Platform{display, keyboard, clock, sound, files}; }

  VirtualClock clock;
  HeadlessDisplay display;
  ScriptedKeyboard keyboard;
  RecordingSound sound;
  MemoryFiles files;
};

}  // namespace orvex
