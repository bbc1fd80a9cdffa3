/*
 * Tests conversion between code page 437 bytes and Unicode, both one code at a time and for whole
 * UTF-8 strings in both directions, including characters with no byte and broken UTF-8.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Cp437.h"

namespace orvex {
namespace {

// Code 0 is excluded from the one-to-one check because it reads as a space, so only codes 1 to 255
// must map to distinct glyphs that convert back.
TEST(Cp437, EveryCodeHasItsOwnGlyphAndComesBack) {
  std::set<char32_t> seen;
  for (int code = 1; code <= 255; ++code) {
    char32_t glyph = Cp437ToUnicode(static_cast<unsigned char>(code));
    EXPECT_TRUE(seen.insert(glyph).second) << "code " << code << " repeats a glyph";
    EXPECT_EQ(UnicodeToCp437(glyph), code) << code;
  }
  EXPECT_EQ(Cp437ToUnicode(0), U' ');
}

TEST(Cp437, ProgramTextsConvertBothWays) {
  const std::pair<std::string, std::string> cases[] = {
      {"Ω", "\xEA"},
      {"µA",
       "\xE6"
       "A"},
      {"╡ ╞", "\xB5 \xC6"},
      {"÷∙▌▐", "\xF6\xF9\xDD\xDE"},
      {"► ◄", "\x10 \x11"},
  };
  for (const auto& [utf8, bytes] : cases) {
    EXPECT_EQ(Cp437FromUtf8(utf8), bytes) << utf8;
    EXPECT_EQ(Cp437ToUtf8(bytes), utf8) << utf8;
  }
  // The _cp literal must give the same bytes as Cp437FromUtf8.
  EXPECT_EQ("Ω"_cp, "\xEA");
}

// A look-alike character maps to the byte of its counterpart. A character with no byte becomes
// '?', and each broken UTF-8 byte becomes its own '?'.
TEST(Cp437, LookAlikesAndStrangersAndBrokenUtf8) {
  EXPECT_EQ(Cp437FromUtf8("Ω μ"), "\xEA \xE6");  // ohm sign, Greek mu
  EXPECT_EQ(Cp437FromUtf8("€"), "?");
  EXPECT_EQ(Cp437FromUtf8("a\xC3"), "a?");       // cut short
  EXPECT_EQ(Cp437FromUtf8("\xE2\x95x"), "??x");  // each broken byte, then the rest
}

}  // namespace
}  // namespace orvex
