/*
 * Draws framed windows by storing cells directly into the screen, and plays the title's spreading
 * text through the console's cursor, speaker and tick waits. ExplodeWindow fixes the frame glyphs
 * and attributes once, then draws either the final window or ever larger rectangles from its
 * centre; DrawWindow builds the frame rows as strings and Put clips them cell by cell.
 */
#include "effects/TitleEffects.h"

#include <algorithm>
#include <string>

#include "screen/Frames.h"
#include "screen/Keys.h"
#include "screen/Text.h"

namespace orvex {
namespace {

// Style 0 of the window frame: blanks all round.
constexpr FrameGlyphs kBlankFrame{' ', ' ', ' ', ' ', ' ', ' '};

// The frames of window styles 1-4.
constexpr FrameLines kWindowFrames[] = {FrameLines::kSingle, FrameLines::kDouble,
                                        FrameLines::kDoubleDown, FrameLines::kDoubleAcross};

const FrameGlyphs& Frame(int style) {
  if (style <= 0) return kBlankFrame;
  // Styles above 4 draw as style 4; style s uses table entry s - 1.
  return FrameOf(kWindowFrames[std::min(style, 4) - 1]);
}

struct WindowLook {
  const FrameGlyphs& frame;
  std::string_view title;
  int attr;
  int shadowAttr;
  bool shadow;
};

std::string Line(char first, char fill, char last, int width) {
  return first + std::string(static_cast<std::size_t>(width), fill) + last;
}

// Stores the text from (row, col) with the attribute; cells off the screen are left out.
void Put(Screen& screen, int row, int col, std::string_view text, int attr) {
  if (row < 1 || row > kRows) return;
  for (std::size_t i = 0; i < text.size(); ++i) {
    int c = col + static_cast<int>(i);
    if (c < 1 || c > kCols) continue;
    screen.Store(CellIndex(row, c), MakeCell(static_cast<unsigned char>(text[i]), attr));
  }
}

void DrawWindow(Screen& screen, const WindowLook& look, int l, int t, int r, int b) {
  const FrameGlyphs& f = look.frame;
  int w = std::max(r - l + 1, 0);  // an inverted rectangle draws as an empty one
  std::string top = Line(f.topLeft, f.horizontal, f.topRight, w);
  std::string middle = Line(f.vertical, ' ', f.vertical, w);
  std::string bottom = Line(f.bottomLeft, f.horizontal, f.bottomRight, w);
  // The bracketed title replaces top-line cells from just after the corner, only when it and its
  // two brackets fit strictly within the inside width.
  if (!look.title.empty() && static_cast<int>(look.title.size()) + 2 < w) {
    top.replace(1, look.title.size() + 2, "[" + std::string(look.title) + "]");
  }
  const std::string shadowCells = "  ";
  Put(screen, t - 1, l - 1, top, look.attr);
  for (int row = t; row <= b; ++row) {
    // The shadow fills the two columns left of the frame column l - 1.
    if (look.shadow) Put(screen, row, l - 3, shadowCells, look.shadowAttr);
    Put(screen, row, l - 1, middle, look.attr);
  }
  if (look.shadow) Put(screen, b + 1, l - 3, shadowCells, look.shadowAttr);
  Put(screen, b + 1, l - 1, bottom, look.attr);
  if (look.shadow) {
    Put(screen, b + 2, l - 3, Filled(w + 2), look.shadowAttr);
  }
}

// Moves `value` by `delta` towards `target`, not past it.
int Towards(int value, int target, int delta) {
  if (value == target) return value;
  return value > target ? std::max(value - delta, target) : std::min(value + delta, target);
}

}  // namespace

void ExplodeWindow(Screen& screen, int left, int top, int right, int bottom, std::string_view title,
                   int style, int effect, int fg, int bg) {
  WindowLook look{Frame(style), title, AttributeOf(fg, bg), AttributeOf(fg % kBlink, kBlack),
                  effect > 1};
  if (effect % 2 == 0) {
    DrawWindow(screen, look, left, top, right, bottom);
    return;
  }
  // Example: left 10, right 30 starts both l and r at column 20; steps of three give l 17, 14, 11,
  // 10 and r 23, 26, 29, 30.
  int halfWidth = (right - left) / 2;
  int halfHeight = (bottom - top) / 2;
  int l = left + halfWidth, r = right - halfWidth;
  int t = top + halfHeight, b = bottom - halfHeight;
  do {
    l = Towards(l, left, 3);
    r = Towards(r, right, 3);
    t = Towards(t, top, 1);
    b = Towards(b, bottom, 1);
    DrawWindow(screen, look, l, t, r, b);
  } while (l != left || r != right || t != top || b != bottom);
}

void SpreadText(Console& console, int row, int centre, int fg, int bg, std::string_view left,
                std::string_view right, int stepTicks, int tone, int quiet) {
  Screen& screen = console.screen;
  int n = static_cast<int>(left.size()) - 1;
  SetColours(screen, fg, bg);
  std::size_t count = 1;
  // Step count shows the first count characters of left ending at column centre and the last count
  // characters of right from centre + 1, so both halves slide outward; an empty left runs no
  // steps.
  for (int x = centre; x >= centre - n; --x, ++count) {
    // Each step queues a rest of 0.05 ticks and a click; in foreground mode each call first waits
    // for the sound queued before it.
    if (quiet != 1) console.speaker.PlayTone(0, 0.05);
    MoveCursor(screen, row, x);
    PrintText(screen, left.substr(0, count));
    MoveCursor(screen, row, centre + 1);
    if (quiet != 1) console.speaker.PlayTone(tone, 0.05);
    PrintText(screen, right.substr(right.size() - std::min(count, right.size())));
    WaitTicks(console, stepTicks);
  }
}

}  // namespace orvex
