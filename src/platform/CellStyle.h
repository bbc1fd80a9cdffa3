#pragma once
// How an attribute byte shows on a terminal: as a colour pair with bold and blink on a
// colour terminal, or as the monochrome adapter showed it (hidden, reversed, underlined,
// bright, blinking). Pure, so that every rule can be checked in a table.

namespace orvex {

struct CellStyle {
  short pair = 0;  // colour pair: foreground + colour count x background
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  bool hidden = false;  // shows as a blank
  bool operator==(const CellStyle&) const = default;
};

// The monochrome adapter: 0 on 0 hidden, a dark foreground on a lit background reversed,
// foreground 1 on black underlined, bit 3 bright, bit 7 blinking.
CellStyle MonochromeStyle(int attribute);

// A colour terminal with `colourCount` colours (8 or 16): with only 8, a bright foreground
// is the dark colour in bold.
CellStyle ColourStyle(int attribute, int colourCount);

}  // namespace orvex
