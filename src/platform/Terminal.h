#pragma once
// The real terminal: shows the screen cells through ncursesw and reads the keys itself.

#include <deque>
#include <stdexcept>
#include <string>

#include "core/Platform.h"
#include "platform/KeyDecoder.h"

struct screen;  // ncurses' SCREEN

namespace orvex {

// Ctrl+C: thrown out of Terminal::Poll so that the program ends by the normal way out and the
// terminal is given back by the destructor.
struct UserInterrupt : std::exception {
  const char* what() const noexcept override { return "interrupted"; }
};

// The terminal could not be taken over (no terminal, unknown terminal type).
struct TerminalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Terminal : public Display, public Keyboard {
 public:
  // Takes over the terminal (alternate screen, raw keys, signal handlers that give it back on
  // every way out); the destructor gives it back.
  explicit Terminal(Clock& clock);
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  void Present(const CellArray& cells, const CursorState& cursor) override;
  bool IsMonochrome() const override { return monochrome_; }
  // Throws UserInterrupt when the key is Ctrl+C (or the terminal has gone).
  std::string Poll() override;
  void WaitForKey(double until) override;

 private:
  void SetUpColours();
  void ReadAvailable();
  void Pump();
  void TakeSignals();
  void CheckSize();
  void Redraw();
  void DrawCell(int index, CellWord cell);
  void ShowCursor(const CursorState& cursor);
  void ShowSizeMessage();
  void SendCursorStyle(int style);

  Clock& clock_;
  screen* screen_ = nullptr;
  KeyDecoder decoder_;
  std::deque<std::string> ready_;  // keys decoded, not yet taken
  double escapeDeadline_ = 0;      // when held bytes settle into keys
  bool monochrome_ = false;
  int colourCount_ = 8;  // 16 where bright colours are real colours
  bool tooSmall_ = false;
  bool needFullDraw_ = true;
  CellArray cells_{};
  CursorState cursor_;
  std::string cursorStyles_[3];  // the user's own, underline, block; empty when unsupported
  int cursorStyle_ = 0;          // the last style sent
};

}  // namespace orvex
