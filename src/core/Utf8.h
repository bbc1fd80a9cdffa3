#pragma once
// UTF-8, strictly: only the shortest form of a character between U+0000 and U+10FFFF, no
// surrogates. Every reader of UTF-8 in the program (the code page conversion, typed keys,
// the picture sources) goes through DecodeUtf8Step.

#include <cstddef>
#include <string>
#include <string_view>

namespace orvex {

// What the bytes at the start of a text hold.
struct Utf8Step {
  enum class Kind {
    kCharacter,  // `ch` in `length` bytes
    kMalformed,  // `length` bytes (at least 1) that form no character: skip them
    kTruncated,  // `length` bytes (all the text) that begin a character but stop short
  };
  Kind kind;
  char32_t ch = 0;
  std::size_t length = 0;
};

// Reads the first character of a non-empty text. A malformed sequence is as long as the
// part of it that could still have begun a character (one byte at least), so that the
// next step starts at the first byte that breaks it.
Utf8Step DecodeUtf8Step(std::string_view text);

// Decodes UTF-8 into code points; each byte of a malformed or truncated sequence becomes
// one U+FFFD, and decoding goes on with the next byte.
std::u32string DecodeUtf8(std::string_view utf8);

// The UTF-8 bytes of a code point.
std::string EncodeUtf8(char32_t ch);

}  // namespace orvex
