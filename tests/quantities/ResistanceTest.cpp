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

void ExpectShown(void (*show)(Screen&, int, int, int, int, float), const ShownCase& c) {
  Screen screen = MarkedScreen();
  show(screen, 5, 10, 12, 0, c.value);
  EXPECT_EQ(screen.TextAt(5, 10, 11), c.cells) << c.value;
}

TEST(ShowResistance, PlainValuesAreCutIntoNineCharacters) {
  const ShownCase cases[] = {
      {5, "   5.000Ωxx"},         {47, "  47.000Ωxx"},        {470, " 470.000Ωxx"},
      {4700, "  4.700kΩxx"},      {47000, " 47.000kΩxx"},     {470000, "470.000kΩxx"},
      {1000000, "  1.000MΩxx"},   {2200000, "  2.200MΩxx"},   {9999999, "  9.999MΩxx"},
      {4.7f, "   4.7Ωxxxx"},      {3.333333f, "   3.333Ωxx"}, {12.3456f, "  12.345Ωxx"},
      {999.5f, " 999.5Ωxxxx"},    {1234.5f, "  1.234kΩxx"},   {47000.5f, " 47.000kΩxx"},
      {470000.5f, "470.000kΩxx"}, {3666.667f, "  3.666kΩxx"}, {1, "   1.000Ωxx"},
  };
  for (const auto& c : cases) ExpectShown(ShowResistance, c);
}

TEST(ShowResistance, ValuesBelowOneGoThroughTheTemplate) {
  const ShownCase cases[] = {
      {0, "   0.000Ωxx"},     // template at col + 3, then the whole-ohm form over it
      {0.5f, "xxx0.500Ωxx"},  // columns col .. col + 2 stay as they were
      {0.47f, "xxx0.470Ωxx"}, {0.99996f, "xxx1.000Ωxx"},  // the template rounds
      {1e-8f, "xxx0.000Ωxx"},  // its text is in exponent form, but nothing else is printed
  };
  for (const auto& c : cases) ExpectShown(ShowResistance, c);
}

TEST(ShowResistance, TenMegaohmsAndMoreStayInMegaohmsWithCutDigits) {
  const ShownCase cases[] = {
      {10000000, " 10.000MΩxx"},     {12345678, " 12.345MΩxx"},
      {99999992, " 99.999MΩxx"},                              // cut, not rounded to 100.000
      {123456789.0f, "123.456MΩxx"},                          // the single is 123456792
      {1.5e9f, "1500.00MΩxx"},       {1e13f, "9999999MΩxx"},  // the single is 9999999827968
      {3e13f, "3.0E+07MΩxx"},
  };
  for (const auto& c : cases) ExpectShown(ShowResistance, c);
}

TEST(ShowResistance, NegativeValuesReadAsNegative) {
  const ShownCase cases[] = {
      {-5, "  -5.000Ωxx"},       {-4.7f, "  -4.7Ωxxxx"},     {-470, "-470.000Ωxx"},
      {-999.5f, "-999.5Ωxxxx"},  {-4700, " -4.700kΩxx"},     {-470000, "-470.00kΩxx"},
      {-2200000, " -2.200MΩxx"}, {-12345678, "-12.345MΩxx"}, {-123456789.0f, "-123.45MΩxx"},
      {-0.5f, "xx-0.500Ωxx"},    {-0.99996f, "xx-1.000Ωxx"}, {-1e-8f, "xx-0.000Ωxx"},
  };
  for (const auto& c : cases) ExpectShown(ShowResistance, c);
}

TEST(ShowOhms, ShowsEveryValueAsShowResistanceDoes) {
  for (float value : {0.5f, 0.0f, 4.7f, 3666.667f, 2200000.0f, 12345678.0f, -47.0f}) {
    Screen ohms = MarkedScreen();
    Screen resistance = MarkedScreen();
    ShowOhms(ohms, 5, 10, 12, 0, value);
    ShowResistance(resistance, 5, 10, 12, 0, value);
    EXPECT_EQ(ohms.Cells(), resistance.Cells()) << value;
    EXPECT_EQ(ohms.cursor, resistance.cursor) << value;
  }
  Screen screen = MarkedScreen();
  ShowOhms(screen, 5, 10, 12, 0, 0.5f);
  EXPECT_EQ(screen.TextAt(5, 13, 6), "0.500Ω");
}

TEST(ShowResistance, LeavesColoursAndCursorAfterWhatItPrinted) {
  Screen screen;
  ShowResistance(screen, 5, 10, 12, 1, 4.7f);
  EXPECT_EQ(CellAttr(screen.At(5, 13)), AttributeOf(12, 1));
  EXPECT_EQ(screen.cursor.row, 5);
  EXPECT_EQ(screen.cursor.col, 17);
  EXPECT_EQ(screen.foreground, 12);
  EXPECT_EQ(screen.background, 1);

  ShowResistance(screen, 7, 10, 14, 0, 0.5f);  // only the template: next row, column 1
  EXPECT_EQ(CellAttr(screen.At(7, 13)), AttributeOf(14, 0));
  EXPECT_EQ(screen.cursor.row, 8);
  EXPECT_EQ(screen.cursor.col, 1);
}

TEST(EchoResistanceText, RewritesLowerCaseMegaAndAppendsTheUnit) {
  struct Case {
    const char* typed;
    const char* kept;
    const char* shown;
  };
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
