/*
 * Converts between code page 437 bytes and Unicode. The forward lookup indexes a 256-entry glyph
 * table by the byte. The reverse lookup goes through a hash map built from that table on first
 * use, plus extra Unicode characters that map to existing codes. The UTF-8 converters run each
 * character through these lookups, so both directions share the one table.
 */
#include "core/Cp437.h"

#include <array>
#include <unordered_map>

namespace orvex {
namespace {

// clang-format off
constexpr std::array<char32_t, 256> kGlyphs = {
    /* 00 */ U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    /* 10 */ U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    /* 20 */ U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    /* 30 */ U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    /* 40 */ U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    /* 50 */ U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    /* 60 */ U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    /* 70 */ U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    /* 80 */ U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    /* 90 */ U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    /* A0 */ U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    /* B0 */ U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    /* C0 */ U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    /* D0 */ U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    /* E0 */ U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    /* F0 */ U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};
// clang-format on

const std::unordered_map<char32_t, int>& ReverseTable() {
  // A function-local static, so the map is built once, on the first call, and that initialisation
  // runs once even when threads race to it.
  static const auto* table = [] {
    auto* map = new std::unordered_map<char32_t, int>;
    // Counting down means that where two codes show the same character, the lower code is written
    // last and wins. Code 0 stays out of the loop, so a character it shares with another code maps
    // to that other code, and only U+0000 maps to 0.
    for (int code = 255; code >= 1; --code) (*map)[kGlyphs[code]] = code;
    (*map)[U'\0'] = 0;
    // Look-alikes that editors and keyboards produce for the same glyphs.
    (*map)[U'μ'] = 230;  // Greek small mu
    (*map)[U'Ω'] = 234;  // ohm sign
    (*map)[U'β'] = 225;
    (*map)[U'∑'] = 228;
    (*map)[U'∈'] = 238;
    return map;
  }();
  return *table;
}

}  // namespace

char32_t Cp437ToUnicode(unsigned char byte) {
  return kGlyphs[byte];
}

int UnicodeToCp437(char32_t ch) {
  const auto& table = ReverseTable();
  auto found = table.find(ch);
  return found == table.end() ? -1 : found->second;
}

std::string Cp437FromUtf8(std::string_view utf8) {
  std::string out;
  for (char32_t ch : DecodeUtf8(utf8)) {
    int code = UnicodeToCp437(ch);
    // An unmapped character still takes exactly one byte, so the output has one byte per decoded
    // character.
    out += static_cast<char>(code < 0 ? '?' : code);
  }
  return out;
}

std::string Cp437ToUtf8(std::string_view bytes) {
  std::string out;
  for (char byte : bytes) out += EncodeUtf8(Cp437ToUnicode(static_cast<unsigned char>(byte)));
  return out;
}

}  // namespace orvex
