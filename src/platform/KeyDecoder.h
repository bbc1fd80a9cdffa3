#pragma once
// Turns the bytes a terminal sends for its keys into key texts: one code page 437 byte, or
// byte 0 followed by the PC scan code of an extended key (F1 = "\0;", Left = "\0K", ...).
// Terminals differ in what they send (xterm and VTE, tmux and screen, the Linux console,
// PuTTY, rxvt), so every known variant of a key is listed in one table.

#include <string>
#include <string_view>

namespace orvex {

class KeyDecoder {
 public:
  // Adds bytes read from the terminal.
  void Feed(std::string_view bytes);

  // Takes the next key text from the bytes fed so far; empty when they do not (yet) form a
  // whole key. Bytes that form no key (an unknown control sequence, malformed UTF-8) are
  // dropped. With `settle` the bytes fed are all there is: an Esc that no sequence follows
  // in time is the Esc key itself, and an unfinished sequence is resolved as far as it goes.
  std::string Next(bool settle);

  // True while bytes are held that may still become a longer key (an Esc and what follows).
  bool Holding() const { return !buffer_.empty(); }

 private:
  std::string buffer_;
};

// A readable name for a key text: "F1", "Ctrl+Left", "Alt+N", "Enter", "Esc", "Ctrl+D", or
// the character itself as UTF-8; "?" for an extended key without a name.
std::string KeyName(std::string_view keyText);

}  // namespace orvex
