#pragma once
// The 16 colours of the text palette and the attribute byte of a cell: bits 0-3 the
// foreground, bits 4-6 the background, bit 7 blink. Every attribute byte is formed here.

namespace orvex {

inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kRed = 4;
inline constexpr int kMagenta = 5;
inline constexpr int kBrown = 6;
inline constexpr int kLightGrey = 7;
inline constexpr int kDarkGrey = 8;
inline constexpr int kLightBlue = 9;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightCyan = 11;
inline constexpr int kLightRed = 12;
inline constexpr int kLightMagenta = 13;
inline constexpr int kYellow = 14;
inline constexpr int kWhite = 15;

// Added to a foreground colour (0-15): the colour blinks.
inline constexpr int kBlink = 16;

// The colour numbers a program may ask for: foregrounds 0-31 (16-31 blink), backgrounds 0-7.
inline constexpr int kLastForeground = kWhite + kBlink;
inline constexpr int kLastBackground = kLightGrey;

// The attribute byte of a colour pair: fg 16-31 are colours 0-15 blinking; only bits 0-2
// of the background count, so a background of 8-15 shows as 0-7.
inline constexpr int AttributeOf(int fg, int bg) {
  return (fg & 15) + 16 * (bg & 7) + ((fg & kBlink) ? 128 : 0);
}

// The parts of an attribute byte.
inline constexpr int ForegroundOf(int attr) {
  return attr & 15;
}
inline constexpr int BackgroundOf(int attr) {
  return (attr >> 4) & 7;
}
inline constexpr bool Blinks(int attr) {
  return (attr & 128) != 0;
}

// Attributes the screens write straight into the cells.
inline constexpr int kPlainAttribute = AttributeOf(kLightGrey, kBlack);  // 7: blanks, row 25
inline constexpr int kBrightAttribute = AttributeOf(kWhite, kBlack);     // 15: signs, marks
inline constexpr int kMenuTextAttribute = AttributeOf(kRed, kCyan);      // 52: menu lines
inline constexpr int kCurrentArrowAttribute = AttributeOf(kLightGreen + kBlink, kBlack);  // 138
inline constexpr int kHotKeyColourAttribute = AttributeOf(kLightRed, kLightGrey);         // 124
inline constexpr int kHotKeyMonochromeAttribute = AttributeOf(kWhite, kBlack);            // 15

}  // namespace orvex
