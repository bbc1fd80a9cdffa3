/*
 * Tests the routines that print a current or voltage with a metric prefix into a fixed-width slot
 * on a Screen, and the echo text for a typed source entry. Each case is drawn on a fresh Screen at
 * row 5, column 10, in colours 12 on 0. The cells are then read back with TextAt and compared with
 * the expected UTF-8 text. Read lengths come from CellCount, because a character such as µ fills
 * one cell but takes several UTF-8 bytes. Other tests check the colour and cursor left behind, the
 * exponent form used beyond every prefix, and the RuntimeError thrown for a narrow slot or an
 * off-screen position.
 */
#include <gtest/gtest.h>

#include "core/Cp437.h"
#include "core/RuntimeError.h"
#include "quantities/VoltageCurrent.h"
#include "screen/Text.h"

namespace orvex {
namespace {

// A value and the UTF-8 text expected in the cells starting at the print position.
struct BandCase {
  float value;
  const char* shown;
};

// Counts the CP437 bytes the UTF-8 text converts to, one per screen cell. For example, " 47µA" is
// 6 bytes of UTF-8 but 5 cells.
int CellCount(const char* utf8) {
  return static_cast<int>(Cp437FromUtf8(utf8).size());
}

using ShowRoutine = void (*)(Screen&, int, int, int, int, float, int);

// Uses a new Screen for each case so cells from an earlier case can't leak into the read-back.
// Streaming the value into the failure message names the case that failed.
void ExpectShown(ShowRoutine show, const BandCase& c, int length, int width) {
  Screen screen;
  show(screen, 5, 10, 12, 0, c.value, width);
  EXPECT_EQ(screen.TextAt(5, 10, length), c.shown) << c.value;
}

TEST(ShowCurrent, PicksTheBandRescalesAndCutsTheText) {
  const BandCase cases[] = {
      {0.0047f, " 4.7mA    "},    {0.000047f, " 47µA     "},
      {33e-9f, " 33nA     "},     {2.5f, " 2.5A     "},
      {0.9995f, " .9995A   "},  // the milliampere band ends below 0.999
      {0.0009995f, " .9995mA  "}, {0.999f, " .999A    "},
      {0.0012346f, " 1.234mA  "},  // cut after six characters, not rounded
      {9.991e-7f, " .9991µA  "},  {0.0f, " 0nA      "},
  };
  // Ten cells are read, so the blanks after each text are compared too.
  for (const auto& c : cases) ExpectShown(ShowCurrent, c, 10, kCurrentTextWidth);
}

TEST(ShowCurrent, TheBandGoesByMagnitudeAndTheSignStays) {
  const BandCase cases[] = {
      {123456.7f, " 123.4kA"}, {-0.0047f, "-4.7mA"},    {-0.047f, "-47mA"},  {12345678, " 12.34MA"},
      {-2.5f, "-2.5A"},        {-0.9995f, "-.9995A"},   {253e-9f, " 253nA"}, {-1.2e-10f, "-120pA"},
      {3.3e-12f, " 3.3pA"},    {-4.56e-14f, "-45.6fA"}, {999.9f, " 999.9A"}, {1000, " 1kA"},
      {-7.5e14f, "-750TA"},    {-33e-9f, "-33nA"},
  };
  // Only the text's own cells are read here, so the cells after it are not checked.
  for (const auto& c : cases) ExpectShown(ShowCurrent, c, CellCount(c.shown), 8);
}

// " 4.7mA" fills columns 10 to 15, so the unit sits at column 15 in the given colours and the
// cursor stays on row 5 at column 16.
TEST(ShowCurrent, LeavesColoursAndCursorAfterTheUnit) {
  Screen screen;
  ShowCurrent(screen, 5, 10, 12, 1, 0.0047f);
  EXPECT_EQ(CellAttr(screen.At(5, 15)), AttributeOf(12, 1));
  EXPECT_EQ(screen.cursor.row, 5);
  EXPECT_EQ(screen.cursor.col, 16);
}

// Two decimals are kept where they fit. So 0.9995 rounds up to "   1.00V", while a negative value
// gives up a decimal, as -0.5 does in "-500.0mV".
TEST(ShowVoltage, EightCharacterTemplates) {
  const BandCase cases[] = {
      {0.5f, "500.00mV"},  {12, "  12.00V"},         {1234.5f, "1234.50V"},
      {0.0f, "  0.00nV"},  {0.000012f, " 12.00µV"},  {0.9995f, "   1.00V"},
      {5e-7f, "500.00nV"}, {-0.000047f, "-47.00µV"}, {-0.5f, "-500.0mV"},
      {-12, " -12.00V"},   {-1234.5f, "-1234.5V"},   {9999.99f, "9999.99V"},
      {12345, " 12.35kV"}, {-5e-13f, "-500.0fV"},    {2.5e-10f, "250.00pV"},
      {1e15f, "1000.0TV"},
  };
  for (const auto& c : cases) ExpectShown(ShowVoltage, c, CellCount(c.shown), kVoltageTextWidth);
}

// The trailing x's show where the written cells end. For example, 5 writes "5.00V" plus four
// blanks, nine cells, while 0.5 writes only the eight of "500.00mV".
TEST(ShowVoltageLeft, VoltsKeepTheNumberAtTheColumn) {
  const BandCase cases[] = {
      {5, "5.00V    x"},     {10, "10.00V   x"},     {55.5f, "55.50V   x"},
      {100, "100.00V  x"},   {2500, "2500.00Vxx"},   {0.9995f, "1.00V    x"},
      {0.0f, "  0.00nVxx"},  {0.5f, "500.00mVxx"},   {9.999f, "10.00V   x"},
      {-5, "-5.00V   x"},    {-0.5f, "-500.00mVx"},  {-2500, "-2500.00Vx"},
      {12345, "12.35kV  x"}, {-12345, "-12.35kV x"}, {1e-12f, "  1.00pVxx"},
  };
  for (const auto& c : cases) {
    Screen screen;
    // Fills row 5 with x in attribute 7 from column 1, so any cell ShowVoltageLeft leaves alone
    // still reads x.
    FastPrint(screen, std::string(80, 'x'), 5, 1, 7);
    ShowVoltageLeft(screen, 5, 10, 12, 0, c.value);
    EXPECT_EQ(screen.TextAt(5, 10, CellCount(c.shown)), c.shown) << c.value;
  }
}

// "  12.00V" fills columns 10 to 17, and the V at column 17 carries the given colours. Unlike
// ShowCurrent, the cursor then moves to column 1 of the next row.
TEST(ShowVoltage, EndsTheLineInTheGivenColours) {
  Screen screen;
  ShowVoltage(screen, 5, 10, 12, 1, 12);
  EXPECT_EQ(CellAttr(screen.At(5, 17)), AttributeOf(12, 1));
  EXPECT_EQ(screen.cursor.row, 6);
  EXPECT_EQ(screen.cursor.col, 1);
}

// A negative value gives up a digit to its sign: -1e30 shows "-1E+30A" but 1e30 shows "1.0E+30A".
// The voltage form is padded with a blank to eight cells.
TEST(ShowCurrent, ValuesBeyondEveryPrefixTakeAnExponentFormInTheirSlot) {
  const BandCase cases[] = {
      {-1e30f, "-1E+30A"},
      {1e30f, "1.0E+30A"},
      {2e-20f, "2.0E-20A"},
      {-3.4e38f, "-3E+38A"},
  };
  for (const auto& c : cases) ExpectShown(ShowCurrent, c, CellCount(c.shown), 8);
  Screen screen;
  ShowVoltage(screen, 5, 10, 12, 0, -1e30f);
  EXPECT_EQ(screen.TextAt(5, 10, 8), "-1E+30V ");
}

// Width 7 is rejected by all three routines before anything is shown.
TEST(ShowCurrent, ASlotNarrowerThanEightIsAnIllegalCall) {
  Screen screen;
  EXPECT_THROW(ShowCurrent(screen, 5, 10, 12, 0, 1, 7), RuntimeError);
  EXPECT_THROW(ShowVoltage(screen, 5, 10, 12, 0, 1, 7), RuntimeError);
  EXPECT_THROW(ShowVoltageLeft(screen, 5, 10, 12, 0, 1, 7), RuntimeError);
}

// Row 26 and column 81 lie one step past the 25 by 80 screen.
TEST(ShowVoltage, APositionOffTheScreenIsAnIllegalCall) {
  Screen screen;
  EXPECT_THROW(ShowVoltage(screen, 26, 10, 12, 0, 1), RuntimeError);
  EXPECT_THROW(ShowCurrent(screen, 5, 81, 12, 0, 1), RuntimeError);
}

// The entry is kept as typed and V is appended, with u shown as µ. The result is compared as CP437
// bytes.
TEST(SourceEchoText, ShowsTheEntryWithItsUnit) {
  const struct {
    const char* entry;
    const char* shown;
  } cases[] = {{"12", "12V"}, {"5m", "5mV"}, {"3u", "3µV"}, {"-.5n", "-.5nV"}, {"1e3p", "1e3pV"}};
  for (const auto& c : cases) EXPECT_EQ(SourceEchoText(c.entry), Cp437FromUtf8(c.shown));
}

}  // namespace
}  // namespace orvex
