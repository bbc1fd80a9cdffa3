#include "platform/CellStyle.h"

#include "core/Colours.h"

namespace orvex {
namespace {

// Colours 8-15 are the bright forms of colours 0-7.
bool IsBright(int colour) {
  return colour >= kDarkGrey;
}
int DarkForm(int colour) {
  return colour % kDarkGrey;
}

// The terminal's number of a palette colour: the palette counts blue, green, cyan, red, ...
// where terminals count red, green, yellow, blue, ...
int TerminalColour(int colour) {
  constexpr int kTerminalNumber[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kTerminalNumber[DarkForm(colour)] + (IsBright(colour) ? 8 : 0);
}

}  // namespace

CellStyle MonochromeStyle(int attribute) {
  CellStyle style;
  int foreground = ForegroundOf(attribute);
  int background = BackgroundOf(attribute);
  style.hidden = DarkForm(foreground) == kBlack && background == kBlack;
  style.reverse = DarkForm(foreground) == kBlack && background != kBlack;
  style.underline = DarkForm(foreground) == kBlue && background == kBlack;
  style.bold = IsBright(foreground);
  style.blink = Blinks(attribute);
  return style;
}

CellStyle ColourStyle(int attribute, int colourCount) {
  CellStyle style;
  int foreground = ForegroundOf(attribute);
  if (colourCount < 16) {
    style.bold = IsBright(foreground);
    foreground = DarkForm(foreground);
  }
  style.foreground = TerminalColour(foreground);
  style.background = TerminalColour(BackgroundOf(attribute));
  style.blink = Blinks(attribute);
  return style;
}

}  // namespace orvex
