#include "core/Utf8.h"

namespace orvex {
namespace {

// The length of the sequence a lead byte starts and the range its second byte must lie in
// (which rules out overlong forms, surrogates and code points above U+10FFFF); length 0
// for a byte that starts no sequence.
struct Lead {
  std::size_t length;
  unsigned char low, high;
};

Lead LeadOf(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

// The payload bits of the lead byte of a sequence of `length` bytes.
char32_t LeadBits(unsigned char byte, std::size_t length) {
  return byte & (0x7F >> length);
}

}  // namespace

Utf8Step DecodeUtf8Step(std::string_view text) {
  auto first = static_cast<unsigned char>(text[0]);
  if (first < 0x80) return {Utf8Step::Kind::kCharacter, first, 1};
  Lead lead = LeadOf(first);
  if (lead.length == 0) return {Utf8Step::Kind::kMalformed, 0, 1};
  char32_t ch = LeadBits(first, lead.length);
  for (std::size_t i = 1; i < lead.length; ++i) {
    if (i >= text.size()) return {Utf8Step::Kind::kTruncated, 0, text.size()};
    auto next = static_cast<unsigned char>(text[i]);
    unsigned char low = i == 1 ? lead.low : 0x80;
    unsigned char high = i == 1 ? lead.high : 0xBF;
    if (next < low || next > high) return {Utf8Step::Kind::kMalformed, 0, i};
    ch = (ch << 6) | (next & 0x3F);
  }
  return {Utf8Step::Kind::kCharacter, ch, lead.length};
}

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  while (!utf8.empty()) {
    Utf8Step step = DecodeUtf8Step(utf8);
    bool character = step.kind == Utf8Step::Kind::kCharacter;
    out.push_back(character ? step.ch : U'\uFFFD');
    utf8.remove_prefix(character ? step.length : 1);
  }
  return out;
}

std::string EncodeUtf8(char32_t ch) {
  std::string out;
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
  return out;
}

}  // namespace orvex
