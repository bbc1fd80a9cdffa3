/*
 * Tests DecodeUtf8Step, which reads one character from the front of a byte string and reports its
 * kind, code point and the number of bytes used. It also tests DecodeUtf8, which decodes a whole
 * string and substitutes U+FFFD for bad bytes, and EncodeUtf8, which is checked by decoding its
 * output.
 */
#include <gtest/gtest.h>

#include "core/Utf8.h"

namespace orvex {
namespace {

using Kind = Utf8Step::Kind;

// A malformed step consumes only the bytes before the fault: one for a bad lead or second byte,
// two when the third byte is wrong, three when the fourth is. Decoding then resumes at the
// offending byte. A truncated step consumes every byte present, and ch stays 0 whenever kind is
// not kCharacter.
TEST(DecodeUtf8Step, AcceptsOnlyTheShortestFormOfAValidCodePoint) {
  struct Case {
    const char* name;
    std::string_view bytes;
    Kind kind;
    char32_t ch;
    std::size_t length;
  };
  const Case cases[] = {
      {"ASCII", "A", Kind::kCharacter, U'A', 1},
      {"NUL", std::string_view("\0x", 2), Kind::kCharacter, 0, 1},
      {"two bytes, lowest", "\xC2\x80", Kind::kCharacter, 0x80, 2},
      {"two bytes, highest", "\xDF\xBF", Kind::kCharacter, 0x7FF, 2},
      {"three bytes, lowest", "\xE0\xA0\x80", Kind::kCharacter, 0x800, 3},
      {"two bytes, Ω", "\xCE\xA9", Kind::kCharacter, 0x3A9, 2},
      {"last before the surrogates", "\xED\x9F\xBF", Kind::kCharacter, 0xD7FF, 3},
      {"first after the surrogates", "\xEE\x80\x80", Kind::kCharacter, 0xE000, 3},
      {"four bytes, lowest", "\xF0\x90\x80\x80", Kind::kCharacter, 0x10000, 4},
      {"four bytes, highest", "\xF4\x8F\xBF\xBF", Kind::kCharacter, 0x10FFFF, 4},
      {"only the first character", "\xC3\xA9z", Kind::kCharacter, 0xE9, 2},
      {"lone continuation byte", "\x80", Kind::kMalformed, 0, 1},
      {"overlong lead C0", "\xC0\x80", Kind::kMalformed, 0, 1},
      {"overlong lead C1", "\xC1\xBF", Kind::kMalformed, 0, 1},
      {"overlong three bytes", "\xE0\x80\x80", Kind::kMalformed, 0, 1},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", Kind::kMalformed, 0, 1},
      {"surrogate", "\xED\xA0\x80", Kind::kMalformed, 0, 1},
      {"above U+10FFFF", "\xF4\x90\x80\x80", Kind::kMalformed, 0, 1},
      {"lead F5", "\xF5\x80\x80\x80", Kind::kMalformed, 0, 1},
      {"byte FF", "\xFF", Kind::kMalformed, 0, 1},
      {"broken by ASCII after two bytes", "\xE2\x95x", Kind::kMalformed, 0, 2},
      {"broken by a new lead", "\xF0\x9F\x98\xC3", Kind::kMalformed, 0, 3},
      {"cut short after the lead", "\xC3", Kind::kTruncated, 0, 1},
      {"cut short after three of four", "\xF0\x9F\x98", Kind::kTruncated, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Utf8Step step = DecodeUtf8Step(c.bytes);
    EXPECT_EQ(step.kind, c.kind);
    EXPECT_EQ(step.length, c.length);
    EXPECT_EQ(step.ch, c.ch);
  }
}

// Since a malformed step of length 1 skips only the lead byte, an overlong or surrogate three-byte
// sequence yields three replacements. A sequence cut short at the end yields one replacement per
// byte present.
TEST(DecodeUtf8, ReplacesEachBadByteAndGoesOn) {
  EXPECT_EQ(DecodeUtf8("a\xCE\xA9"
                       "b"),
            U"aΩb");
  EXPECT_EQ(DecodeUtf8("\xE0\x80\x80z"), U"\uFFFD\uFFFD\uFFFDz");  // overlong NUL
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");    // surrogate
  EXPECT_EQ(DecodeUtf8("x\xF0\x9F"), U"x\uFFFD\uFFFD");            // cut short
  EXPECT_EQ(DecodeUtf8(""), U"");
}

// Covers both ends of each sequence length and both sides of the surrogate gap. NUL must encode as
// one byte, because DecodeUtf8Step reads it with length 1.
TEST(EncodeUtf8, RoundTripsEveryLengthOfSequence) {
  for (char32_t ch : {U'\0', U'~', U'\u0080', U'\u07FF', U'\u0800', U'\uD7FF', U'\uE000', U'\uFFFD',
                      U'\U00010000', U'\U0010FFFF'}) {
    std::string bytes = EncodeUtf8(ch);
    Utf8Step step = DecodeUtf8Step(bytes);
    EXPECT_EQ(step.kind, Kind::kCharacter) << static_cast<int>(ch);
    EXPECT_EQ(step.ch, ch);
    EXPECT_EQ(step.length, bytes.size());
  }
}

}  // namespace
}  // namespace orvex
