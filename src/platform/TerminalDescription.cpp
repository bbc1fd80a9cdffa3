// Kept apart: term.h defines a macro for every capability name (lines, columns, ...).
#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/TerminalCheck.h"

namespace orvex {

TerminalTraits DescribeTerminal() {
  TerminalTraits traits;
  const char* type = std::getenv("TERM");
  traits.type = type ? type : "";
  if (traits.type.empty()) return traits;
  int status = 0;
  if (setupterm(type, STDOUT_FILENO, &status) != OK) return traits;
  traits.described = true;
  const char* cup = tigetstr("cup");
  traits.placesCursor = cup != nullptr && cup != reinterpret_cast<const char*>(-1) && *cup;
  traits.hardcopy = tigetflag("hc") > 0;
  del_curterm(cur_term);
  return traits;
}

}  // namespace orvex
