#pragma once
// What the program asks of a terminal before it takes it over, and the message it shows in
// place of its screen while the terminal is too small. Both are pure, so that every kind of
// terminal can be tried in a test.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvex {

// The terminal could not be taken over (no terminal, unknown terminal type).
struct TerminalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What the terminal's description says of it.
struct TerminalTraits {
  std::string type;           // the TERM value; empty when TERM is not set
  bool described = false;     // a terminal description exists for the type
  bool placesCursor = false;  // it can move the cursor to any cell (cup)
  bool hardcopy = false;      // a printing terminal
};

// Reads the description of the terminal named by TERM from the terminal database, without
// taking the terminal over.
TerminalTraits DescribeTerminal();

// Why the program cannot run on such a terminal; nothing when it can.
std::optional<std::string> TerminalRefusal(const TerminalTraits& traits);

// The lines of the too-small message for a terminal of `cols` x `rows`: the sentence wrapped
// to the width, or down to a short form when it does not fit; never wider than `cols` nor
// more than `rows` lines.
std::vector<std::string> SizeMessageLines(int cols, int rows);

}  // namespace orvex
