/*
 * Converts a float to its exact decimal digits with schoolbook arithmetic on little-endian digit
 * vectors, then rounds half-up on the digit string. Every result passes through Normalized, which
 * keeps the Decimal invariant: no leading or trailing zeros, and empty digits for zero.
 */
#include "core/Decimal.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace orvex {
namespace {

// Little-endian decimal digits of a non-negative integer.
using DigitVector = std::vector<int>;

DigitVector DigitsOf(std::uint32_t value) {
  DigitVector digits;
  // A do-while, so zero still yields the single digit 0.
  do {
    digits.push_back(static_cast<int>(value % 10));
    value /= 10;
  } while (value != 0);
  return digits;
}

void MultiplyBy(DigitVector& digits, int factor) {
  int carry = 0;
  for (int& digit : digits) {
    int product = digit * factor + carry;
    digit = product % 10;
    carry = product / 10;
  }
  while (carry != 0) {
    digits.push_back(carry % 10);
    carry /= 10;
  }
}

// Drops leading and trailing zeros, moving the exponent along with the trailing ones.
Decimal Normalized(std::string digits, int exponent) {
  std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return {};
  std::size_t last = digits.find_last_not_of('0');
  // Each trailing zero dropped raises the exponent by one: "12300" with exponent -2 becomes "123"
  // with exponent 0.
  exponent += static_cast<int>(digits.size() - 1 - last);
  return {digits.substr(first, last - first + 1), exponent};
}

}  // namespace

char Decimal::DigitAt(int place) const {
  int index = PointPosition() - 1 - place;
  if (index < 0 || index >= Length()) return '0';
  return digits[static_cast<std::size_t>(index)];
}

Decimal ExactDecimal(float x) {
  std::uint32_t bits = std::bit_cast<std::uint32_t>(x);
  int biased = static_cast<int>((bits >> 23) & 0xFF);
  std::uint32_t mantissa = bits & 0x7FFFFF;
  // The sign bit is never read, so the result is the magnitude. A zero float gives mantissa 0,
  // whose single digit "0" normalizes to the empty zero.
  int power = -149;  // subnormals: mantissa × 2^-149
  if (biased != 0) {
    mantissa |= 0x800000;
    power = biased - 150;
  }
  // m × 2^p is m × 2^p exactly for p ≥ 0, and m × 5^-p × 10^p for p < 0.
  DigitVector digits = DigitsOf(mantissa);
  for (int i = 0; i < (power < 0 ? -power : power); ++i) MultiplyBy(digits, power < 0 ? 5 : 2);
  std::string text;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    text.push_back(static_cast<char>('0' + *it));
  }
  return Normalized(text, power < 0 ? power : 0);
}

Decimal RoundToPlace(const Decimal& number, int place) {
  // keep counts the leading digits kept. Example: 0.005 (digits "5", exponent -3) rounded to place
  // -2 gives keep 0, and the '5' rounds an empty prefix up to "1", giving 0.01. A keep below 0
  // means even the first dropped place holds an implicit 0, so the result is zero.
  int keep = number.PointPosition() - place;
  if (number.IsZero() || keep >= number.Length()) return number;
  if (keep < 0) return {};
  bool roundUp = number.digits[static_cast<std::size_t>(keep)] >= '5';
  std::string kept = number.digits.substr(0, static_cast<std::size_t>(keep));
  if (roundUp) {
    int i = keep - 1;
    for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i) {
      kept[static_cast<std::size_t>(i)] = '0';
    }
    if (i >= 0) {
      ++kept[static_cast<std::size_t>(i)];
    } else {
      kept.insert(kept.begin(), '1');
    }
  }
  return Normalized(kept, place);
}

Decimal RoundToDigits(const Decimal& number, int count) {
  if (number.IsZero()) return number;
  return RoundToPlace(number, number.PointPosition() - count);
}

}  // namespace orvex
