/*
 * Converts floats to text and text to numbers: general output with seven significant digits,
 * output through a template field of "#", "," and ".", and reading of decimal, &H hexadecimal and
 * octal text. Output goes through Decimal: the float's exact decimal expansion is rounded first,
 * then its digits are laid out. Non-finite values and integers out of range raise the overflow
 * error.
 */
#include "screen/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/Decimal.h"
#include "core/RuntimeError.h"
#include "screen/Text.h"

namespace orvex {
namespace {

void RequireFinite(float x) {
  if (!std::isfinite(x)) throw RuntimeError(ErrorCode::kOverflow);
}

// "E+07", "E-05"; three exponent digits from 100 on.
std::string ExponentText(int exponent) {
  std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  // 7 gives "E+07", -5 gives "E-05", 123 gives "E+123".
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  return std::string("E") + (exponent < 0 ? '-' : '+') + digits;
}

// The digits of a number written d.ddd...E±xx: the first digit, then the others after a
// point when there are any.
std::string ScientificText(const std::string& digits, int exponent) {
  std::string text(1, digits[0]);
  // Digits "125" with exponent 3 give "1.25E+03"; a lone digit gives "1E+03".
  if (digits.size() > 1) text += "." + digits.substr(1);
  return text + ExponentText(exponent);
}

std::string FixedText(const Decimal& number) {
  int n = number.Length();
  int k = number.PointPosition();
  // With k integer digits: "12" with k 4 gives "1200", "125" with k 1 gives "1.25", "5" with k -2
  // gives ".005".
  if (k >= n) return number.digits + Filled(k - n, '0');
  if (k > 0) {
    return number.digits.substr(0, static_cast<std::size_t>(k)) + "." +
           number.digits.substr(static_cast<std::size_t>(k));
  }
  return "." + Filled(-k, '0') + number.digits;
}

// The numeric field of a template: P integer positions ("#" and ","), d decimals.
struct Field {
  std::size_t start = 0;  // index of the field's first character
  std::size_t end = 0;    // index just after it
  int positions = 0;      // P
  int decimals = 0;       // d
  bool point = false;
  bool commas = false;
};

bool StartsField(std::string_view templ, std::size_t i) {
  // A field starts at "#" or at a point followed by "#"; a comma before the first "#" is plain
  // text.
  return templ[i] == '#' || (templ[i] == '.' && i + 1 < templ.size() && templ[i + 1] == '#');
}

Field ReadField(std::string_view templ) {
  Field field;
  std::size_t i = 0;
  while (i < templ.size() && !StartsField(templ, i)) ++i;
  if (i == templ.size()) RaiseIllegalFunctionCall();
  field.start = i;
  for (; i < templ.size() && (templ[i] == '#' || templ[i] == ','); ++i) {
    ++field.positions;
    if (templ[i] == ',') field.commas = true;
  }
  if (i < templ.size() && templ[i] == '.') {
    field.point = true;
    for (++i; i < templ.size() && templ[i] == '#'; ++i) ++field.decimals;
  }
  field.end = i;
  // The field's whole width, the point included, must stay under 25.
  if (field.positions + field.decimals + (field.point ? 1 : 0) >= 25) RaiseIllegalFunctionCall();
  return field;
}

// The integer digits of a rounded number, with a comma between groups of three if asked.
std::string IntegerDigits(const Decimal& number, int count, bool commas) {
  std::string text;
  for (int place = count - 1; place >= 0; --place) {
    text.push_back(number.DigitAt(place));
    // A comma follows the digits at places 3, 6 and so on: 7 digits give "1,234,567".
    if (commas && place > 0 && place % 3 == 0) text.push_back(',');
  }
  return text;
}

// A number far too wide for its field: "%", the sign, then as many significant digits as
// the field has digit positions, in the form d.dddE±xx.
std::string OverflowExponentForm(const Field& field, float x) {
  int significant = field.positions + field.decimals;
  Decimal rounded = RoundToDigits(ExactDecimal(x), significant);
  std::string digits = rounded.digits;
  // The digits are padded to exactly the field's digit count: "5" with three positions becomes
  // "500".
  digits.resize(static_cast<std::size_t>(significant), '0');
  return std::string("%") + (x < 0 ? "-" : "") +
         ScientificText(digits, rounded.PointPosition() - 1);
}

// The field's part of the output: the number rounded to the field's decimals.
std::string FieldText(const Field& field, float x) {
  bool negative = x < 0;
  // Rounds at the last decimal, e.g. to hundredths for two decimals.
  Decimal rounded = RoundToPlace(ExactDecimal(x), -field.decimals);
  int k = rounded.IsZero() ? 0 : std::max(0, rounded.PointPosition());
  // Integer digits plus commas plus sign: -1234 with commas needs 4 + 1 + 1 = 6 positions.
  int needed = k + (field.commas && k > 0 ? (k - 1) / 3 : 0) + (negative ? 1 : 0);
  int excess = needed - field.positions;
  if (excess > 4) return OverflowExponentForm(field, x);

  // A number that fits is padded with blanks (a "0" before the point when it has no
  // integer digits and there is room); one up to four positions too wide gets a "%".
  int spare = -excess;
  bool leadingZero = k == 0 && spare >= 1;
  // "###.##" with 0.5: k 0, excess -3, so two blanks, "0", then ".50". One to four positions too
  // wide, the "%" is followed by all the digits, widening the output.
  std::string text = excess > 0 ? "%" : Filled(spare - (leadingZero ? 1 : 0));
  if (negative) text += '-';
  if (leadingZero) text += '0';
  text += IntegerDigits(rounded, k, field.commas);
  if (field.point) {
    text += '.';
    for (int place = -1; place >= -field.decimals; --place) text.push_back(rounded.DigitAt(place));
  }
  return text;
}

bool IsSkippedInside(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Reads characters of `text` from `pos`, skipping blanks, while `accept` holds; returns them.
template <class Accept>
std::string Collect(std::string_view text, std::size_t& pos, Accept accept) {
  std::string collected;
  for (; pos < text.size(); ++pos) {
    if (IsSkippedInside(text[pos])) continue;
    if (!accept(text[pos], collected)) break;
    collected.push_back(text[pos]);
  }
  return collected;
}

double RadixInteger(std::string_view text, std::size_t pos, int radix) {
  // A character's value is set to the radix when it is no digit of it, so "8" stops an octal
  // number.
  std::string digits = Collect(text, pos, [radix](char c, const std::string&) {
    int value = std::isdigit(static_cast<unsigned char>(c))    ? c - '0'
                : std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(c) - 'a' + 10
                                                               : radix;
    return value < radix;
  });
  // The value builds up in a double, so a long digit string grows instead of wrapping.
  double value = 0;
  for (char c : digits) {
    value = value * radix +
            (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
  }
  return value;
}

double DecimalNumber(std::string_view text, std::size_t pos) {
  std::string number = Collect(text, pos, [](char c, const std::string& so_far) {
    // A sign is taken only first, a point only once.
    if (c == '+' || c == '-') return so_far.empty();
    if (c == '.') return so_far.find('.') == std::string::npos;
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
  // Text without a digit reads as 0 and any exponent after it is ignored.
  if (number.find_first_of("0123456789") == std::string::npos) return 0;
  std::string exponent;
  // `pos` now stands on the first character not taken, blanks skipped, so "1 E5" still finds its
  // exponent.
  if (pos < text.size() && std::string_view("EeDd").find(text[pos]) != std::string_view::npos) {
    ++pos;
    exponent = Collect(text, pos, [](char c, const std::string& so_far) {
      if (c == '+' || c == '-') return so_far.empty();
      return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    // An exponent letter without digits is dropped: "5E" reads as 5.
    if (exponent.find_first_of("0123456789") == std::string::npos) exponent.clear();
  }
  // std::from_chars does not accept a leading "+".
  if (number[0] == '+') number.erase(0, 1);
  // "D" and "E" both become "e" for from_chars.
  std::string full = exponent.empty() ? number : number + "e" + exponent;
  double value = 0;
  [[maybe_unused]] auto [end, error] =
      std::from_chars(full.data(), full.data() + full.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Out of range, an exponent without a minus gives infinity and any other case 0, signed as the
    // number: "1E999" is infinity, "-1E-999" is -0.
    bool large = !exponent.empty() && exponent[0] != '-';
    double magnitude = large ? std::numeric_limits<double>::infinity() : 0.0;
    return number[0] == '-' ? -magnitude : magnitude;
  }
  return value;
}

}  // namespace

std::string NumberToText(float x) {
  RequireFinite(x);
  // A value that is not negative gets a blank where the sign would go.
  std::string sign = x < 0 ? "-" : " ";
  Decimal number = RoundToDigits(ExactDecimal(x), 7);
  if (number.IsZero()) return sign + "0";
  int n = number.Length();
  int e = number.exponent;
  // "12345678" rounds to "1234568" with exponent 1, which is eight integer digits, so it prints as
  // "1.234568E+07".
  if (e > 7 || e < -7 || n + e > 7) return sign + ScientificText(number.digits, n + e - 1);
  return sign + FixedText(number);
}

std::string FormatUsing(std::string_view templ, float x) {
  // The template is read before the value is checked, so a template without a field is an illegal
  // call even for an infinite value.
  Field field = ReadField(templ);
  RequireFinite(x);
  return std::string(templ.substr(0, field.start)) + FieldText(field, x) +
         std::string(templ.substr(field.end));
}

void PrintUsing(Screen& screen, std::string_view templ, float x) {
  PrintLine(screen, FormatUsing(templ, x));
}

double NumberFromText(std::string_view text) {
  std::size_t pos = text.find_first_not_of(" \t\n");
  if (pos == std::string_view::npos) return 0;
  // Anything not starting with "&" is decimal; "&H" is hexadecimal.
  if (text[pos] != '&') return DecimalNumber(text, pos);
  ++pos;
  if (pos < text.size() && (text[pos] == 'H' || text[pos] == 'h')) {
    return RadixInteger(text, pos + 1, 16);
  }
  // "&O" and a bare "&" both read octal: "&17" is 15.
  if (pos < text.size() && (text[pos] == 'O' || text[pos] == 'o')) ++pos;
  return RadixInteger(text, pos, 8);
}

int RoundToInteger(double x) {
  double below = std::floor(x);
  double fraction = x - below;
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
  double nearest = fraction > 0.5   ? below + 1
                   : fraction < 0.5 ? below
                                    : below + std::fmod(std::fabs(below), 2.0);
  // Results must fit 16 bits, -32768 to 32767.
  if (!std::isfinite(nearest) || nearest < -32768 || nearest > 32767) {
    throw RuntimeError(ErrorCode::kOverflow);
  }
  return static_cast<int>(nearest);
}

int FloorToInteger(double x) {
  // Rounds toward minus infinity, so -0.5 gives -1.
  double below = std::floor(x);
  if (!std::isfinite(below) || below < std::numeric_limits<int>::min() ||
      below > std::numeric_limits<int>::max()) {
    throw RuntimeError(ErrorCode::kOverflow);
  }
  return static_cast<int>(below);
}

}  // namespace orvex
