#pragma once
// Exact decimal form of single-precision numbers and half-up rounding on it. A float is
// m × 2^E with integer m, so its decimal expansion is finite; working on that expansion
// (never on a shortened intermediate) is what makes 2.675 round to 2.67: the stored
// number is 2.67499995...

#include <string>

namespace orvex {

// A non-negative number: value = digits × 10^exponent. `digits` has no leading and no
// trailing zeros; zero has no digits.
struct Decimal {
  std::string digits;
  int exponent = 0;

  bool IsZero() const { return digits.empty(); }
  int Length() const { return static_cast<int>(digits.size()); }
  // Digits before the decimal point: 3 for 123.4, 0 for 0.5, -2 for 0.0005.
  int PointPosition() const { return exponent + Length(); }
  // The digit of place value 10^place, '0' outside the digits.
  char DigitAt(int place) const;
};

// The exact decimal expansion of |x|; x must be finite.
Decimal ExactDecimal(float x);

// Keeps the digits of place value 10^place and above; the first dropped digit rounds up
// when it is 5 or more, carries included (999.5 at place 0 gives 1000).
Decimal RoundToPlace(const Decimal& number, int place);

// Rounds half-up to `count` significant digits.
Decimal RoundToDigits(const Decimal& number, int count);

}  // namespace orvex
