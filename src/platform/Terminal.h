#pragma once
// The real terminal: shows the screen cells with the controls its terminfo description
// names, sending only what changed, and reads the keys itself.

#include <memory>
#include <string>

#include "core/Platform.h"
#include "platform/KeyDecoder.h"
#include "platform/ScreenWriter.h"
#include "platform/SignalGuard.h"
#include "platform/TerminalCheck.h"
#include "platform/TypeAhead.h"

namespace orvex {

class TerminalCapabilities;

class Terminal : public Display, public Keyboard {
 public:
  // Takes over the terminal (alternate screen, raw keys, signal handlers that give it back on
  // every way out); the destructor gives it back.
  explicit Terminal(Clock& clock);
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  void Present(const CellArray& cells, const CursorState& cursor) override;
  bool IsMonochrome() const override { return colourCount_ == 0; }
  // Each of these throws UserInterrupt as soon as Ctrl+C or the terminal's interrupt key is
  // read (or the terminal has gone).
  std::string Poll() override;
  void WaitForKey(double until) override;
  void SleepUntil(double until) override;
  bool TakeOverflow() override { return typeAhead_.TakeOverflow(); }
  bool KeyWaiting() const override { return !tooSmall_ && !typeAhead_.Empty(); }

 private:
  void ReadAvailable();
  void TakeKeys(bool settle);
  void Pump();
  void WaitForInput(double deadline);
  void TakeSignals();
  void CheckSize();
  void Redraw();
  void Write(const std::string& bytes);
  void ShowCursor(const CursorState& cursor);
  void ShowSizeMessage();
  void SendCursorStyle(int style);

  SignalGuard guard_;  // first made, last undone: it outlives everything it must restore
  Clock& clock_;
  termios startModes_{};  // the terminal modes found at the start, put back at the end
  std::unique_ptr<TerminalCapabilities> capabilities_;
  std::unique_ptr<ScreenWriter> writer_;
  KeyDecoder decoder_;
  TypeAhead typeAhead_;        // keys decoded, not yet taken
  char interruptKey_ = 0;      // the terminal's own interrupt character, if a control
  double escapeDeadline_ = 0;  // when held bytes settle into keys
  int colourCount_ = 0;        // 16, 8 (bright foregrounds in bold), 0 for the monochrome display
  int rows_ = kRows;           // the terminal's size
  int cols_ = kCols;
  bool tooSmall_ = false;
  CellArray cells_{};
  CursorState cursor_;
  std::string cursorStyles_[3];  // the user's own, underline, block; empty when unsupported
  int cursorStyle_ = 0;          // the last style sent; -1 when the terminal may have reset it
  bool cursorVisible_ = false;
};

}  // namespace orvex
