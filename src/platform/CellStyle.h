#pragma once
// How an attribute byte shows on a terminal: as colours with bold and blink on a colour
// terminal, or as the monochrome adapter showed it (hidden, reversed, underlined, bright,
// blinking). Pure, so that every rule can be checked in a table.

namespace orvex {

// Colours are numbered as terminals number them: 0 black, 1 red, 2 green, 3 yellow, 4 blue,
// 5 magenta, 6 cyan, 7 white, and 8-15 their bright forms.
struct CellStyle {
  int foreground = -1;  // 0-15 (0-7 on a terminal of 8 colours); -1: the terminal's default
  int background = -1;  // 0-7; -1: the terminal's default
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  bool hidden = false;  // shows as a blank
  bool operator==(const CellStyle&) const = default;
};

// The monochrome adapter: 0 on 0 hidden, a dark foreground on a lit background reversed,
// foreground 1 on black underlined, bit 3 bright, bit 7 blinking; the terminal's own colours.
CellStyle MonochromeStyle(int attribute);

// A colour terminal with `colourCount` colours (8 or 16): with only 8, a bright foreground
// is the dark colour in bold.
CellStyle ColourStyle(int attribute, int colourCount);

}  // namespace orvex
