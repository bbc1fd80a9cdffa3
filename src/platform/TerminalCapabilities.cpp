// Kept apart: term.h defines a macro for every capability name (lines, columns, ...).
#include "platform/TerminalCapabilities.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include "platform/TerminalCheck.h"

namespace orvex {
namespace {

// tigetstr gives a null pointer for an absent or cancelled capability and (char*)-1 for a name
// that is not a string capability; an empty string counts as absent too.
bool Present(const char* value) {
  return value != nullptr && value != reinterpret_cast<const char*>(-1) && *value != '\0';
}

}  // namespace

TerminalCapabilities::TerminalCapabilities() {
  int status = 0;
  // Loads the terminfo entry for TERM, as seen on standard output, into cur_term, which the other
  // methods read; a failure is reported as a refusal of an unknown terminal type.
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) {
    throw TerminalError(TerminalRefusal(TerminalTraits{.type = "?"}).value());
  }
}

TerminalCapabilities::~TerminalCapabilities() {
  del_curterm(cur_term);
}

std::string TerminalCapabilities::String(const char* name) const {
  const char* value = tigetstr(name);
  return Present(value) ? value : "";
}

std::string TerminalCapabilities::Format(const char* name, int first, int second) const {
  const char* value = tigetstr(name);
  if (!Present(value)) return {};
  const char* filled = tiparm(value, first, second);
  return filled ? filled : "";
}

bool TerminalCapabilities::Flag(const char* name) const {
  return tigetflag(name) > 0;
}

int TerminalCapabilities::Number(const char* name) const {
  int value = tigetnum(name);
  // tigetnum's -1 (absent) and -2 (not a number capability) both come back as -1.
  return value >= 0 ? value : -1;
}

TerminalControls TerminalCapabilities::Controls(int colourCount) const {
  TerminalControls controls = AnsiControls();
  auto isOrAbsent = [&](const char* name, const char* ansi) {
    std::string value = String(name);
    return value.empty() || value == ansi;
  };
  // The terminal takes ECMA-48 controls when its description says so for everything used.
  bool ansi =
      Format("cup", 2, 3) == "\x1b[3;4H" && isOrAbsent("bold", "\x1b[1m") &&
      isOrAbsent("blink", "\x1b[5m") && isOrAbsent("rev", "\x1b[7m") &&
      isOrAbsent("smul", "\x1b[4m") &&
      (colourCount == 0 || (Format("setaf", 1) == "\x1b[31m" && Format("setab", 1) == "\x1b[41m" &&
                            (colourCount < 16 || Format("setaf", 9) == "\x1b[91m")));
  // terminfo counts rows and columns from zero and ECMA-48 from one, so cup(2,3) must read
  // ESC[3;4H; the colour checks go only as far as colourCount needs.
  controls.ansi = ansi;
  if (!ansi) {
    // Rows and columns arrive counted from one. Both lambdas capture this object, so the controls
    // must not outlive it.
    controls.cursorTo = [this](int row, int col) { return Format("cup", row - 1, col - 1); };
    controls.setStyle = [this](const CellStyle& style) {
      // sgr0 first clears every attribute, so each style is built from nothing.
      std::string bytes = String("sgr0");
      if (style.bold) bytes += String("bold");
      if (style.blink) bytes += String("blink");
      if (style.reverse) bytes += String("rev");
      if (style.underline) bytes += String("smul");
      if (style.foreground >= 0) bytes += Format("setaf", style.foreground);
      if (style.background >= 0) bytes += Format("setab", style.background);
      return bytes;
    };
  }
  // xterm's form of rep: the character, then CSI n-1 b.
  controls.repeats = ansi && String("rep") == "%p1%c\x1b[%p2%{1}%-%db";
  controls.clear = String("clear");
  controls.showCursor = String("cnorm");
  controls.hideCursor = String("civis");
  controls.backgroundErase = Flag("bce");
  // Writing the last cell scrolls the screen when the terminal wraps at the margin without xenl's
  // delayed wrap.
  controls.lastCellScrolls = Flag("am") && !Flag("xenl");
  controls.marginsOff = String("rmam");
  controls.marginsOn = String("smam");
  return controls;
}

}  // namespace orvex
