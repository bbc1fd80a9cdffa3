#pragma once
// The machine services the program rests on: display, keyboard, clock, sound and files.
// Each is a small interface with a real implementation (terminal, system clock, ALSA, disk)
// and a headless one for tests.

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace orvex {

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;
inline constexpr int kCells = kRows * kCols;

// One screen cell as a word: low byte the code page 437 character, high byte the attribute
// (bits 0-3 foreground, 4-6 background, 7 blink).
using CellWord = std::uint16_t;
using CellArray = std::array<CellWord, kCells>;

inline constexpr CellWord MakeCell(int ch, int attr) {
  return static_cast<CellWord>((ch & 0xFF) | ((attr & 0xFF) << 8));
}
inline constexpr int CellChar(CellWord w) {
  return w & 0xFF;
}
inline constexpr int CellAttr(CellWord w) {
  return w >> 8;
}

// The index of the cell at (row, col), both counted from 1: the cells lie row by row.
inline constexpr int CellIndex(int row, int col) {
  return (row - 1) * kCols + (col - 1);
}

struct CursorState {
  int row = 1;
  int col = 1;
  bool visible = false;
  int startLine = 6;  // scan lines 0-7: 6-7 is an underline, 1-7 a block
  int stopLine = 7;
  bool operator==(const CursorState&) const = default;
};

// The text display: shows the cell array and the cursor.
class Display {
 public:
  virtual ~Display() = default;
  // Brings the display up to date with the cells and the cursor; writes only what changed.
  virtual void Present(const CellArray& cells, const CursorState& cursor) = 0;
  // True on a display without colours: the program then uses its monochrome colour scheme.
  virtual bool IsMonochrome() const = 0;
};

// Ctrl+C (or the terminal's interrupt key, or a terminal that has gone): thrown by the
// keyboard as soon as it reads the key, so that the program ends by its normal way out
// whatever keys are queued before it.
struct UserInterrupt : std::exception {
  const char* what() const noexcept override { return "interrupted"; }
};

// The keyboard. A key text is empty (no key), one code page 437 byte, or byte 0 followed by
// the PC scan code of an extended key (F1 = "\0;", Left = "\0K", ...). Keys wait in a
// type-ahead buffer of limited size (see TypeAhead); each call below first takes in the keys
// that have arrived, and throws UserInterrupt when one of them is the interrupt key.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Takes one key without waiting; empty when none is waiting.
  virtual std::string Poll() = 0;
  // Blocks until a key is waiting or the clock reaches `until` (seconds of Clock::Now).
  virtual void WaitForKey(double until) = 0;
  // Sleeps until the clock reaches `until`, taking in the keys that arrive meanwhile.
  virtual void SleepUntil(double until) = 0;
  // True once after keys were dropped because the type-ahead buffer was full.
  virtual bool TakeOverflow() = 0;
  // True while keys wait in the type-ahead buffer (as of the last call above).
  virtual bool KeyWaiting() const = 0;
};

inline constexpr double kTicksPerSecond = 18.2065;

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic seconds since an arbitrary origin.
  virtual double Now() = 0;
  // Returns when Now() has reached t (at once when it has already).
  virtual void SleepUntil(double t) = 0;
  // The date as "mm-dd-yyyy" and the time of day as "hh:mm:ss" (24-hour clock).
  virtual std::string DateText() = 0;
  virtual std::string TimeText() = 0;

  // The timer tick count: rises 18.2065 times a second, never restarts. (The small margin
  // makes a sleep until TickTime(t) always land on tick t despite rounding.)
  std::int64_t Ticks() { return static_cast<std::int64_t>(Now() * kTicksPerSecond + 1e-7); }
  static double TickTime(std::int64_t tick) { return static_cast<double>(tick) / kTicksPerSecond; }
};

// A sound device: square-wave tones at times on the Clock's scale. The timing of the tone
// queue is kept by the program (see Speaker); the device only renders what it is told.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Sounds `frequency` hertz from `start` to `end` (seconds of Clock::Now). Calls come in
  // time order and never overlap.
  virtual void Play(double frequency, double start, double end) = 0;
  // Stops every tone at once, including those announced for later.
  virtual void Silence() = 0;
};

// One copy of a data file, as found at one of the places files are looked up in.
struct FileCopy {
  enum class State { kMissing, kUnreadable, kRead };
  State state = State::kMissing;
  std::vector<std::uint8_t> bytes;  // when read: the file's first bytes, up to the limit asked
};

// Read-only access to the program's data files, which may lie in several places.
class FileSource {
 public:
  virtual ~FileSource() = default;
  // The places looked in, in order, as they are shown to the user.
  virtual std::vector<std::string> Places() const = 0;
  // The named file at `place`: at most `limit` bytes of it, or why there are none.
  virtual FileCopy ReadCopy(const std::string& place, const std::string& name,
                            std::size_t limit) = 0;
};

// The services a program runs on.
struct Platform {
  Display& display;
  Keyboard& keyboard;
  Clock& clock;
  SoundOutput& sound;
  FileSource& files;
};

}  // namespace orvex
