#pragma once
// Code page 437, the character set of the screen cells: conversion to and from Unicode.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/Utf8.h"

namespace orvex {

// The Unicode character shown for a code page 437 byte (0 shows as a blank; 1-31 and 127
// as the PC's graphic glyphs).
char32_t Cp437ToUnicode(unsigned char byte);

// The code page 437 byte for a Unicode character; -1 when the code page has none.
int UnicodeToCp437(char32_t ch);

// Converts UTF-8 text to code page 437 bytes; a character the code page lacks becomes "?".
std::string Cp437FromUtf8(std::string_view utf8);

// Converts code page 437 bytes to UTF-8 text.
std::string Cp437ToUtf8(std::string_view bytes);

inline namespace literals {
// "╡ Ω ÷"_cp: a program text written in UTF-8 in the source, as code page 437 bytes.
inline std::string operator""_cp(const char* text, std::size_t length) {
  return Cp437FromUtf8(std::string_view(text, length));
}
}  // namespace literals

}  // namespace orvex
