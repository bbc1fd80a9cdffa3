#pragma once
// The four frames that code page 437 draws with its line glyphs. The box routines and the
// title window number their styles differently; both take their glyphs from here.

#include <array>
#include <cstddef>

namespace orvex {

struct FrameGlyphs {
  char topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

// A frame by its lines: double all round, double across with single sides, single across
// with double sides, single all round.
enum class FrameLines { kDouble, kDoubleAcross, kDoubleDown, kSingle };

inline constexpr std::array<FrameGlyphs, 4> kFrameGlyphs = {{
    {'\xC9', '\xBB', '\xC8', '\xBC', '\xCD', '\xBA'},  // ╔╗╚╝═║
    {'\xD5', '\xB8', '\xD4', '\xBE', '\xCD', '\xB3'},  // ╒╕╘╛═│
    {'\xD6', '\xB7', '\xD3', '\xBD', '\xC4', '\xBA'},  // ╓╖╙╜─║
    {'\xDA', '\xBF', '\xC0', '\xD9', '\xC4', '\xB3'},  // ┌┐└┘─│
}};

inline constexpr const FrameGlyphs& FrameOf(FrameLines lines) {
  return kFrameGlyphs[static_cast<std::size_t>(lines)];
}

}  // namespace orvex
