#pragma once
// The terminal's description from the terminal database, loaded for the terminal named by
// TERM for as long as the object lives, and the controls the screen writer uses, read from it.

#include <string>

#include "platform/ScreenWriter.h"

namespace orvex {

class TerminalCapabilities {
 public:
  // Loads the description; throws TerminalError when there is none.
  TerminalCapabilities();
  ~TerminalCapabilities();
  TerminalCapabilities(const TerminalCapabilities&) = delete;
  TerminalCapabilities& operator=(const TerminalCapabilities&) = delete;

  // A string capability; empty when the terminal lacks it.
  std::string String(const char* name) const;
  // A string capability with its parameters filled in; empty when the terminal lacks it.
  std::string Format(const char* name, int first, int second = 0) const;
  bool Flag(const char* name) const;
  // A numeric capability; -1 when the terminal lacks it.
  int Number(const char* name) const;

  // The controls of this terminal for a screen of `colourCount` colours (0: monochrome).
  TerminalControls Controls(int colourCount) const;
};

}  // namespace orvex
