#pragma once
// The real terminal: shows the screen cells and reads keys.

#include <string>

#include "platform/Platform.h"

namespace orvex {

class Terminal : public Display, public Keyboard {
 public:
  // Takes over the terminal (alternate screen, raw keys); the destructor gives it back.
  explicit Terminal(Clock& clock);
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  void Present(const CellArray& cells, const CursorState& cursor) override;
  bool IsMonochrome() const override { return monochrome_; }
  std::string Poll() override;
  void WaitForKey(double until) override;

 private:
  Clock& clock_;
  bool monochrome_ = false;
  std::string pending_;
};

}  // namespace orvex
