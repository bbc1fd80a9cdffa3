#include "screen/Boxes.h"

#include <array>
#include <string>

#include "core/RuntimeError.h"
#include "screen/Frames.h"
#include "screen/Text.h"

namespace orvex {
namespace {

// The frames of box styles 1-4.
constexpr std::array<FrameLines, 4> kBoxFrames = {FrameLines::kDouble, FrameLines::kDoubleAcross,
                                                  FrameLines::kDoubleDown, FrameLines::kSingle};

struct DividerGlyphs {
  char line, first, second;
};

constexpr std::array<DividerGlyphs, 8> kDividers = {{
    {'\xCD', '\xCC', '\xB9'},  // ═ ╠ ╣
    {'\xCD', '\xC6', '\xB5'},  // ═ ╞ ╡
    {'\xC4', '\xC7', '\xB6'},  // ─ ╟ ╢
    {'\xC4', '\xC3', '\xB4'},  // ─ ├ ┤
    {'\xBA', '\xCB', '\xCA'},  // ║ ╦ ╩
    {'\xBA', '\xD2', '\xD0'},  // ║ ╥ ╨
    {'\xB3', '\xD1', '\xCF'},  // │ ╤ ╧
    {'\xB3', '\xC2', '\xC1'},  // │ ┬ ┴
}};

// The length of a box's side or a divider; a negative one (its ends crossed) is an illegal
// call.
int Length(int count) {
  if (count < 0) RaiseIllegalFunctionCall();
  return count;
}

// A box's shadow: black blanks down its left side and along under it.
constexpr int kShadowAttribute = AttributeOf(kBlack, kBlack);

}  // namespace

void DrawBox(Screen& screen, int top, int left, int bottom, int right, int style, int fg, int bg,
             std::string_view title) {
  int attr = AttributeOf(fg, bg);
  if (style == 0) {
    std::string line = Filled(Length(right - left + 1));
    for (int row = top; row <= bottom; ++row) FastPrint(screen, line, row, left, attr);
    return;
  }
  if (style < 0 || style > 8) RaiseIllegalFunctionCall();
  bool shadow = style > 4;
  if (shadow) style -= 4;
  const FrameGlyphs& g = FrameOf(kBoxFrames[static_cast<std::size_t>(style - 1)]);
  // The shadow goes down before the frame lines are built, so a box too narrow for a
  // frame still leaves its shadow when the frame raises the illegal call.
  if (shadow) {
    for (int row = top + 1; row <= bottom; ++row) {
      FastPrint(screen, " ", row, left - 1, kShadowAttribute);
    }
    FastPrint(screen, Filled(Length(right - left)), bottom + 1, left - 1, kShadowAttribute);
  }
  int inner = right - left - 1;
  std::string horizontal = Filled(Length(inner), g.horizontal);
  std::string topLine = g.topLeft + horizontal + g.topRight;
  std::string middle = g.vertical + Filled(inner) + g.vertical;
  std::string bottomLine = g.bottomLeft + horizontal + g.bottomRight;
  FastPrint(screen, topLine, top, left, attr);
  for (int row = top + 1; row <= bottom - 1; ++row) FastPrint(screen, middle, row, left, attr);
  FastPrint(screen, bottomLine, bottom, left, attr);
  if (!title.empty()) FastPrint(screen, title, top, left + 3, attr);
}

void DrawDivider(Screen& screen, int row1, int col1, int row2, int col2, int style, int fg,
                 int bg) {
  if (style < 1 || style > 8) RaiseIllegalFunctionCall();
  int attr = AttributeOf(fg, bg);
  const DividerGlyphs& g = kDividers[static_cast<std::size_t>(style - 1)];
  if (style <= 4) {
    FastPrint(screen, Filled(Length(col2 - col1), g.line), row1, col1, attr);
  } else {
    for (int row = row1 + 1; row <= row2 - 1; ++row) {
      FastPrint(screen, std::string(1, g.line), row, col1, attr);
    }
  }
  FastPrint(screen, std::string(1, g.first), row1, col1, attr);
  FastPrint(screen, std::string(1, g.second), row2, col2, attr);
}

}  // namespace orvex
