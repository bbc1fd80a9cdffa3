#include "platform/CellStyle.h"

namespace orvex {

CellStyle MonochromeStyle(int attribute) {
  CellStyle style;
  int foreground = attribute & 7;
  int background = (attribute >> 4) & 7;
  style.hidden = (attribute & 0x77) == 0;
  style.reverse = foreground == 0 && background != 0;
  style.underline = foreground == 1 && background == 0;
  style.bold = (attribute & 8) != 0;
  style.blink = (attribute & 0x80) != 0;
  return style;
}

CellStyle ColourStyle(int attribute, int colourCount) {
  CellStyle style;
  int foreground = attribute & 15;
  int background = (attribute >> 4) & 7;
  if (colourCount < 16) {
    style.bold = (foreground & 8) != 0;
    foreground &= 7;
  }
  style.pair = static_cast<short>(foreground + colourCount * background);
  style.blink = (attribute & 0x80) != 0;
  return style;
}

}  // namespace orvex
