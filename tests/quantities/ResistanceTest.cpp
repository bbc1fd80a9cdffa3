/*
 * Tests ShowResistance, which prints a resistance at a screen position in the given colours, and
 * EchoResistanceText, which rewrites and echoes a typed resistance. Each case prints onto a row of
 * x, so the x left after the text show how many cells it took. Prefixes run from femto to tera,
 * digits beyond those shown are cut rather than rounded, and values past the prefixes take an
 * exponent form in a wider slot.
 */
#include <gtest/gtest.h>

#include "core/Cp437.h"
#include "quantities/Resistance.h"
#include "screen/Text.h"

namespace orvex {
namespace {

// A screen whose row 5 is full of "x", so that what a routine leaves alone shows.
Screen MarkedScreen() {
  Screen screen;
  FastPrint(screen, std::string(80, 'x'), 5, 1, 7);
  return screen;
}

struct ShownCase {
  float value;
  const char* cells;  // row 5 from column 10, eleven cells
};

// Prints at row 5, column 10, in colours 12 on 0, and reads eleven cells so that at least one x
// stays in view after the longest, nine-cell text.
void ExpectShown(const ShownCase& c) {
  Screen screen = MarkedScreen();
  ShowResistance(screen, 5, 10, 12, 0, c.value);
  EXPECT_EQ(screen.TextAt(5, 10, 11), c.cells) << c.value;
}

// The cutting shows in 9999999, which stays 9.999 MΩ, and in 3666.667, which is shown as 3.666 kΩ.
TEST(ShowResistance, PlainValuesAreCutIntoNineCharacters) {
  const ShownCase cases[] = {
      {5, "   5.000Ωxx"},         {47, "  47.000Ωxx"},        {470, " 470.000Ωxx"},
      {4700, "  4.700kΩxx"},      {47000, " 47.000kΩxx"},     {470000, "470.000kΩxx"},
      {1000000, "  1.000MΩxx"},   {2200000, "  2.200MΩxx"},   {9999999, "  9.999MΩxx"},
      {4.7f, "   4.7Ωxxxx"},      {3.333333f, "   3.333Ωxx"}, {12.3456f, "  12.345Ωxx"},
      {999.5f, " 999.5Ωxxxx"},    {1234.5f, "  1.234kΩxx"},   {47000.5f, " 47.000kΩxx"},
      {470000.5f, "470.000kΩxx"}, {3666.667f, "  3.666kΩxx"}, {1, "   1.000Ωxx"},
  };
  for (const auto& c : cases) ExpectShown(c);
}

TEST(ShowResistance, ValuesBelowOneTakeSubOhmPrefixes) {
  const ShownCase cases[] = {
      {0, "   0.000Ωxx"},          {0.5f, "500.000mΩxx"},   {0.47f, "470.000mΩxx"},
      {0.99996f, "999.960mΩxx"},   {1e-8f, " 10.000nΩxx"},  {0.0012345f, "  1.234mΩxx"},
      {2.5e-5f, " 25.000µΩxx"},    {1e-12f, "  1.000pΩxx"}, {3e-15f, "  3.000fΩxx"},
      {0.3333333f, "333.333mΩxx"},
  };
  for (const auto& c : cases) ExpectShown(c);
}

TEST(ShowResistance, TenMegaohmsAndMoreStayInMegaohmsWithCutDigits) {
  const ShownCase cases[] = {
      {10000000, " 10.000MΩxx"},     {12345678, " 12.345MΩxx"},
      {99999992, " 99.999MΩxx"},                                     // cut, not rounded to 100.000
      {123456789.0f, "123.456MΩxx"},                                 // the single is 123456792
      {1.5e9f, "  1.500GΩxx"},       {999999999.0f, "  1.000GΩxx"},  // the single is 10^9
      {1e13f, " 10.000TΩxx"},        {3e13f, " 30.000TΩxx"},
      {9e15f, "9000.00TΩxx"},  // the largest a field takes with a letter: "9e9M"
  };
  for (const auto& c : cases) ExpectShown(c);
}

TEST(ShowResistance, NegativeValuesReadAsNegative) {
  const ShownCase cases[] = {
      {-5, "  -5.000Ωxx"},       {-4.7f, "  -4.7Ωxxxx"},     {-470, "-470.000Ωxx"},
      {-999.5f, "-999.5Ωxxxx"},  {-4700, " -4.700kΩxx"},     {-470000, "-470.00kΩxx"},
      {-2200000, " -2.200MΩxx"}, {-12345678, "-12.345MΩxx"}, {-123456789.0f, "-123.45MΩxx"},
      {-0.5f, "-500.00mΩxx"},    {-0.99996f, "-999.96mΩxx"}, {-1e-8f, "-10.000nΩxx"},
  };
  for (const auto& c : cases) ExpectShown(c);
}

TEST(ShowResistance, ValuesNoPrefixReachesTakeAnExponentForm) {
  const ShownCase cases[] = {
      {1e17f, "1.000E+17Ω"},
      {-3e20f, "-3.00E+20Ω"},
      {1e-20f, "1.000E-20Ω"},
  };
  // The extra 10 widens the slot to ten cells, which the exponent texts fill.
  for (const auto& c : cases) {
    Screen screen = MarkedScreen();
    ShowResistance(screen, 5, 10, 12, 0, c.value, 10);
    EXPECT_EQ(screen.TextAt(5, 10, 10), c.cells) << c.value;
  }
}

// The cursor lands just after the text. "   4.7Ω" takes columns 10 to 16, so the cursor is at
// column 17; "500.000mΩ" takes columns 10 to 18, so it is at 19. The screen's colours stay as the
// call set them.
TEST(ShowResistance, LeavesColoursAndCursorAfterWhatItPrinted) {
  Screen screen;
  ShowResistance(screen, 5, 10, 12, 1, 4.7f);
  EXPECT_EQ(CellAttr(screen.At(5, 13)), AttributeOf(12, 1));
  EXPECT_EQ(screen.cursor.row, 5);
  EXPECT_EQ(screen.cursor.col, 17);
  EXPECT_EQ(screen.foreground, 12);
  EXPECT_EQ(screen.background, 1);

  ShowResistance(screen, 7, 10, 14, 0, 0.5f);
  EXPECT_EQ(CellAttr(screen.At(7, 10)), AttributeOf(14, 0));
  EXPECT_EQ(screen.cursor.row, 7);
  EXPECT_EQ(screen.cursor.col, 19);
}

TEST(EchoResistanceText, RewritesLowerCaseMegaAndAppendsTheUnit) {
  struct Case {
    const char* typed;
    const char* kept;
    const char* shown;
  };
  // Lower-case m becomes M, and "2m2" keeps only "2M", while upper-case K stays as typed. Two
  // blanks follow the unit, and the first cell is written in attribute 15.
  const Case cases[] = {
      {"4.7m", "4.7M", "4.7MΩ  x"}, {"2m2", "2M", "2MΩ  xxx"},    {"4.7k", "4.7k", "4.7kΩ  x"},
      {"4.7K", "4.7K", "4.7KΩ  x"}, {"2.2M", "2.2M", "2.2MΩ  x"}, {"100", "100", "100Ω  xx"},
  };
  for (const auto& c : cases) {
    Screen screen = MarkedScreen();
    std::string text = c.typed;
    EchoResistanceText(screen, text, 5, 10);
    EXPECT_EQ(text, c.kept);
    EXPECT_EQ(screen.TextAt(5, 10, 8), c.shown) << c.typed;
    EXPECT_EQ(CellAttr(screen.At(5, 10)), 15);
  }
}

}  // namespace
}  // namespace orvex
