#include "problems/WorkedNumber.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orvex {
namespace {

constexpr int kDigits = 4;

// The prefixes from f (10^-15) to T (10^12), each a step of 10^3.
constexpr std::array<const char*, 10> kPrefixes = {"f", "p", "n", "µ", "m", "", "k", "M", "G", "T"};
constexpr int kUnprefixedIndex = 5;

std::string Printed(const char* format, double value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A magnitude rounded to four significant digits: the digits ("1000" for 999.96) and the
// power of ten of the first.
struct Digits {
  std::string digits;
  int exponent;
};

Digits Rounded(double magnitude) {
  // printf rounds correctly and carries into the exponent: "9.9996e+02" prints 1.000e+03.
  const std::string text = Printed("%.3e", magnitude);
  return {text.substr(0, 1) + text.substr(2, kDigits - 1), std::atoi(text.c_str() + kDigits + 2)};
}

// The digits with the decimal point after the first `whole` of them: zeros fill in before
// the digits when there are none (0.01234) and after them when there are too few (366700).
std::string Placed(const std::string& digits, int whole) {
  if (whole <= 0) return "0." + std::string(static_cast<std::size_t>(-whole), '0') + digits;
  if (whole >= kDigits) return digits + std::string(static_cast<std::size_t>(whole - kDigits), '0');
  const auto at = static_cast<std::size_t>(whole);
  return digits.substr(0, at) + "." + digits.substr(at);
}

// The power a unit is raised to: 2 for "Ω²", 1 otherwise.
int PowerOf(std::string_view unit) {
  return unit.ends_with("²") ? 2 : 1;
}

// Floor division, for negative powers of ten.
int FloorDiv(int a, int b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

}  // namespace

std::string WorkedQuantity(double value, std::string_view unit) {
  if (value == 0) return "0 " + std::string(unit);
  if (!std::isfinite(value)) return Printed("%g ", value) + std::string(unit);
  const std::string sign = value < 0 ? "-" : "";
  const Digits d = Rounded(std::fabs(value));
  if (unit == "%") {
    if (d.exponent < -kDigits || d.exponent > 2 * kDigits) {
      return Printed("%.3e", value) + " " + std::string(unit);
    }
    return sign + Placed(d.digits, d.exponent + 1) + " " + std::string(unit);
  }
  const int step = 3 * PowerOf(unit);
  const int index = FloorDiv(d.exponent, step) + kUnprefixedIndex;
  if (index < 0 || index >= static_cast<int>(kPrefixes.size())) {
    return Printed("%.3e", value) + " " + std::string(unit);
  }
  const int whole = d.exponent - (index - kUnprefixedIndex) * step + 1;
  return sign + Placed(d.digits, whole) + " " + kPrefixes[static_cast<std::size_t>(index)] +
         std::string(unit);
}

std::string WorkedTerm(double value, std::string_view unit) {
  const std::string text = WorkedQuantity(value, unit);
  return text.starts_with('-') ? "(" + text + ")" : text;
}

std::string ResidualText(double residual, std::string_view unit) {
  if (residual == 0) return "0 " + std::string(unit);
  return Printed("%.1e ", residual) + std::string(unit);
}

}  // namespace orvex
