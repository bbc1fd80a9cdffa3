#include "platform/Terminal.h"

// Placeholder until the ncurses terminal lands: no output, no keys.
namespace orvex {

Terminal::Terminal(Clock& clock) : clock_(clock) {}
Terminal::~Terminal() = default;
void Terminal::Present(const CellArray&, const CursorState&) {}
std::string Terminal::Poll() {
  return {};
}
void Terminal::WaitForKey(double until) {
  clock_.SleepUntil(until);
}

}  // namespace orvex
