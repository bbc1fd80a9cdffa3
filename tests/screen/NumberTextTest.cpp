/*
 * Tests the number-text conversions. NumberToText prints a single with seven significant digits
 * and a blank before a non-negative value, and uses exponent form outside the plain range.
 * FormatUsing fills # templates, with % marking a number that overflows its field, and PrintUsing
 * prints such a template at the cursor. NumberFromText reads the leading number from text, and
 * RoundToInteger and FloorToInteger convert to integers. FormatUsing rounds by the exact decimal
 * value of the single, which ExactDecimal gives and the last test checks against a long printf
 * expansion.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "core/Cp437.h"
#include "core/Decimal.h"
#include "core/RuntimeError.h"
#include "screen/NumberText.h"
#include "screen/Text.h"

namespace orvex {
namespace {

struct TextCase {
  float x;
  const char* text;
};

// The plain form runs from 9999999 down to .0000001 and drops the zero before the point. Negative
// zero prints as " 0". A carry from rounding can push a value out of range: 9999999.5 becomes "
// 1E+07".
TEST(NumberToText, PlainAndExponentForms) {
  const TextCase cases[] = {
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {12.5f, " 12.5"},
      {-0.25f, "-.25"},
      {0.5f, " .5"},
      {1000000.0f, " 1000000"},
      {9999999.0f, " 9999999"},
      {10000000.0f, " 1E+07"},
      {12345678.0f, " 1.234568E+07"},
      {-12345678.0f, "-1.234568E+07"},
      {0.0000001f, " .0000001"},
      {0.00000015f, " 1.5E-07"},
      {0.000012345f, " 1.2345E-05"},
      {0.01234567f, " 1.234567E-02"},
      {0.1234567f, " .1234567"},
      {3.333333f, " 3.333333"},
      {2.675f, " 2.675"},  // seven digits of 2.67499995... round back up
      {0.9995f, " .9995"},
      {8388607.5f, " 8388608"},  // the 7-digit rounding carries into the integer part
      {9999999.5f, " 1E+07"},    // ...and out of the first digit
      {FLT_MAX, " 3.402823E+38"},
      {1.0e-45f, " 1.401298E-45"},  // the smallest subnormal
  };
  for (const auto& c : cases) EXPECT_EQ(NumberToText(c.x), c.text) << c.x;
}

struct UsingCase {
  const char* templ;
  float x;
  const char* text;  // UTF-8
};

// # is a digit position, '.' the decimal point and ',' asks for thousands grouping, while other
// characters are copied as they are. The minus takes a digit position, so "###V" fits -12 but
// overflows with -123. Rounding follows the stored value: 2.675 is really 2.67499995..., which
// gives 2.67.
TEST(FormatUsing, WorkedTemplates) {
  const UsingCase cases[] = {
      {"###.##mA", 12.345f, " 12.35mA"},  // the single lies just above 12.345
      {"###.##mA", 2.675f, "  2.67mA"},   // the single lies just below 2.675
      {"###.##mA", 0.5f, "  0.50mA"},
      {"###.##mA", -0.5f, " -0.50mA"},
      {"###.##mA", 999.996f, "%1000.00mA"},
      {"###.##nA", 0.0f, "  0.00nA"},
      {"#,###.### Volts", 1234.5f, "1,234.500 Volts"},
      {"#,###.### Volts", 12.5f, "   12.500 Volts"},
      {"##,###,###", 1234567.0f, " 1,234,567"},
      {"#,###", 1234567.0f, "%1,234,567"},
      {"#,###", -1234.0f, "%-1,234"},
      {"###V", 12.7f, " 13V"},
      {"###V", -12.0f, "-12V"},
      {"###V", -123.0f, "%-123V"},
      {"###V", 0.2f, "  0V"},
      {"#.###Ω", 0.47f, "0.470Ω"},
      {"#.###Ω", 12.3f, "%12.300Ω"},
      {"#.###Ω", 0.99996f, "1.000Ω"},
      {" ###.#%", 45.67f, "  45.7%"},
      {"#.##V    ", 0.004f, "0.00V    "},
      {"#.##V    ", 0.005f, "0.00V    "},  // the single is 0.00499999988...
      {"#.##V    ", 0.0051f, "0.01V    "},
      {"#.##V    ", 0.0004f, "0.00V    "},  // far below the last place: zero
      {"#.##V    ", 9.999f, "%10.00V    "},
      {".##", 0.125f, ".13"},
      {".##", -0.5f, "%-.50"},
      {"####.##V", 1234.5f, "1234.50V"},
  };
  // Templates are converted to CP437 so a sign such as Ω takes one cell, and the result is
  // converted back to UTF-8 for comparison.
  for (const auto& c : cases) {
    EXPECT_EQ(Cp437ToUtf8(FormatUsing(Cp437FromUtf8(c.templ), c.x)), c.text)
        << c.templ << " " << c.x;
  }
}

// When the number is far too wide for its field, it is shown in exponent form with as many digits
// as the field has positions. For example, "###.##" has five, so -5e9 gives "-5.0000E+09".
TEST(FormatUsing, FarTooWideNumbersUseTheFieldsDigitsInExponentForm) {
  const UsingCase cases[] = {
      {"###.##nV", -5.0e9f, "%-5.0000E+09nV"},
      {"###.##nA", 123456789.0f, "%1.2346E+08nA"},
      {"#", 99999.0f, "%99999"},  // four over still prints in full
      {"#", 999999.0f, "%1E+06"},
      {"##", 9999999.0f, "%1.0E+07"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatUsing(c.templ, c.x), c.text) << c.templ;
}

// A template with no digit field, or with too many positions, throws kIllegalFunctionCall.
// Twenty-three # and a point, 24 characters, are accepted, but one more # after the point throws.
TEST(FormatUsing, TemplatesWithoutAFieldOrTooManyPositionsAreIllegal) {
  const std::string templates[] = {"", "Volts", "%.", ",,", std::string(25, '#')};
  for (const std::string& templ : templates) {
    try {
      FormatUsing(templ, 1.0f);
      ADD_FAILURE() << '"' << templ << "\" was accepted";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.code(), ErrorCode::kIllegalFunctionCall);
    }
  }
  EXPECT_EQ(FormatUsing(std::string(23, '#') + ".", 1.0f).size(), 24u);
  EXPECT_THROW(FormatUsing(std::string(23, '#') + ".#", 1.0f), RuntimeError);
}

TEST(FormatUsing, NonFiniteValuesNeverBecomeText) {
  EXPECT_THROW(FormatUsing("###.##", std::numeric_limits<float>::infinity()), RuntimeError);
  EXPECT_THROW(NumberToText(std::numeric_limits<float>::quiet_NaN()), RuntimeError);
}

// The text uses the colours set beforehand, and the cursor ends at column 1 of the next row.
TEST(PrintUsing, PrintsAtTheCursorAndEndsTheLine) {
  Screen screen;
  SetColours(screen, 12, 1);
  MoveCursor(screen, 5, 10);
  PrintUsing(screen, "###.##mA", 0.5f);
  EXPECT_EQ(screen.TextAt(5, 10, 8), "  0.50mA");
  EXPECT_EQ(CellAttr(screen.At(5, 17)), AttributeOf(12, 1));
  EXPECT_EQ(screen.cursor.row, 6);
  EXPECT_EQ(screen.cursor.col, 1);
}

// Blanks and tabs anywhere are skipped, so "1 2" reads 12. Reading stops at the first character
// that can't continue the number, and gives 0 if none was read. D works as an exponent marker like
// E. &H reads hex, while &O or a bare & reads octal, so "&18" stops at 8 and gives 1. An underflow
// gives 0 and an overflow gives infinity.
TEST(NumberFromText, ReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"4.7k", 4.7}, {"1e3", 1000},   {"1e3k", 1000}, {"2e", 2},      {"", 0},
      {"k", 0},      {" \t\n12", 12}, {"1 2", 12},    {"-5m", -5},    {"+5", 5},
      {".5", 0.5},   {"- .5", -0.5},  {"1.2.3", 1.2}, {"2D2", 200},   {"5e-1", 0.5},
      {"1e+", 1},    {"2m2", 2},      {"&H1F", 31},   {"&h ff", 255}, {"&O17", 15},
      {"&17", 15},   {"&18", 1},      {"5k ", 5},     {"--5", 0},     {"1e-400", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberFromText(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(NumberFromText("9e99"), 9e99);
  EXPECT_TRUE(std::isinf(NumberFromText("1e999")));
}

// Halves round to even. The result must fit -32768..32767: 32767.5 rounds to 32768 and throws,
// while -32768.5 rounds to even -32768 and is allowed.
TEST(IntegerConversions, RoundHalvesToEvenAndFloorDownwards) {
  struct Case {
    double x;
    int rounded;
    int floored;
  };
  const Case cases[] = {
      {2.5, 2, 2}, {3.5, 4, 3},    {-2.5, -2, -3}, {-3.5, -4, -4}, {2.4, 2, 2},
      {2.6, 3, 2}, {-2.6, -3, -3}, {0.0, 0, 0},    {-0.5, 0, -1},  {32767.4, 32767, 32767}};
  for (const auto& c : cases) {
    EXPECT_EQ(RoundToInteger(c.x), c.rounded) << c.x;
    EXPECT_EQ(FloorToInteger(c.x), c.floored) << c.x;
  }
  EXPECT_THROW(RoundToInteger(32767.5), RuntimeError);
  EXPECT_EQ(RoundToInteger(-32768.5), -32768);
  EXPECT_THROW(RoundToInteger(-32769), RuntimeError);
}

// The value is digits × 10^exponent with no rounding. For example, 2.675f is
// 26749999523162841796875 × 10^-22. RoundToPlace(999.5, 0) carries all the way to 1 × 10^3.
TEST(ExactDecimal, IsTheWholeExpansionOfTheSingle) {
  Decimal d = ExactDecimal(2.675f);
  EXPECT_EQ(d.digits, "26749999523162841796875");
  EXPECT_EQ(d.exponent, -22);
  EXPECT_EQ(ExactDecimal(16777216.0f).digits, "16777216");
  EXPECT_EQ(ExactDecimal(1.0e-45f).Length(), 105);  // 2^-149 has 105 significant digits
  Decimal up = RoundToPlace(ExactDecimal(999.5f), 0);
  EXPECT_EQ(up.digits, "1");
  EXPECT_EQ(up.exponent, 3);
}

// The C library prints the exact expansion of a double when asked for enough digits, and
// a double holds every single exactly: an independent reference for random bit patterns.
TEST(ExactDecimal, AgreesWithALongPrintedExpansion) {
  // A fixed seed makes every run test the same bit patterns.
  std::mt19937 random(20240607);
  for (int i = 0; i < 20000; ++i) {
    std::uint32_t bits = random();
    // Clearing the exponent bits while keeping the sign and mantissa makes the value subnormal, or
    // zero.
    if (i % 4 == 0) bits &= 0x807FFFFFu;  // subnormals too
    float x = std::bit_cast<float>(bits);
    if (!std::isfinite(x) || x == 0) continue;
    char printed[200];
    // 150 digits after the point are enough for the exact expansion of any single, which has at
    // most 105 significant digits.
    std::snprintf(printed, sizeof printed, "%.150e", std::fabs(static_cast<double>(x)));
    std::string text = printed;
    std::size_t e = text.find('e');
    // Keeps the leading digit and the fraction, dropping the point, then removes trailing zeros.
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    digits.erase(digits.find_last_not_of('0') + 1);
    // Turns the printed exponent into the exponent of the last digit. For example,
    // 2.6749999523162841796875e+00 has 23 digits, giving 0 - 22 = -22.
    int exponent = std::stoi(text.substr(e + 1)) - static_cast<int>(digits.size()) + 1;
    Decimal exact = ExactDecimal(x);
    ASSERT_EQ(exact.digits, digits) << std::hex << bits;
    ASSERT_EQ(exact.exponent, exponent) << std::hex << bits;
  }
}

}  // namespace
}  // namespace orvex
