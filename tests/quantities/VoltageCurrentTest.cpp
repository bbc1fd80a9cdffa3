#include <gtest/gtest.h>

#include "core/Cp437.h"
#include "core/RuntimeError.h"
#include "quantities/VoltageCurrent.h"
#include "screen/Text.h"

namespace orvex {
namespace {

struct BandCase {
  float value;
  const char* shown;
  float after;  // the caller's variable afterwards
};

int CellCount(const char* utf8) {
  return static_cast<int>(Cp437FromUtf8(utf8).size());
}

using ShowRoutine = void (*)(Screen&, int, int, int, int, float&);

void ExpectShown(ShowRoutine show, const BandCase& c, int length) {
  Screen screen;
  float value = c.value;
  show(screen, 5, 10, 12, 0, value);
  EXPECT_EQ(screen.TextAt(5, 10, length), c.shown) << c.value;
  EXPECT_FLOAT_EQ(value, c.after) << c.value;
}

TEST(ShowCurrent, PicksTheBandRescalesAndCutsTheText) {
  const BandCase cases[] = {
      {0.0047f, " 4.7mA    ", 4.7f},       {0.000047f, " 47µA     ", 47},
      {33e-9f, " 33nA     ", 33},          {2.5f, " 2.5A     ", 2.5f},
      {0.9995f, " .9995A   ", 0.9995f},  // the milliampere band ends below 0.999
      {0.0009995f, " .9995mA  ", 0.9995f}, {0.999f, " .999A    ", 0.999f},
      {0.0012346f, " 1.234mA  ", 1.2346f},  // cut after six characters, not rounded
      {9.991e-7f, " .9991µA  ", 0.9991f},  {0.0f, " 0nA      ", 0},
  };
  for (const auto& c : cases) ExpectShown(ShowCurrent, c, 10);
}

TEST(ShowCurrent, TheCutNeverTakesIntegerDigitsOrTheExponent) {
  const BandCase cases[] = {
      {123456.7f, " 123456A  ", 123456.7f},
      {-0.0047f, "-4700000nA", -4700000},  // negative values fall into the smallest band
      {-0.047f, "-4.7E+07nA", -47000000},
      {12345678, " 1.234568E+07A", 12345678},
  };
  for (const auto& c : cases) ExpectShown(ShowCurrent, c, CellCount(c.shown));
}

TEST(ShowCurrent, LeavesColoursAndCursorAfterTheUnit) {
  Screen screen;
  float value = 0.0047f;
  ShowCurrent(screen, 5, 10, 12, 1, value);
  EXPECT_EQ(CellAttr(screen.At(5, 15)), AttributeOf(12, 1));
  EXPECT_EQ(screen.cursor.row, 5);
  EXPECT_EQ(screen.cursor.col, 16);
}

TEST(ShowVoltage, EightCharacterTemplates) {
  const BandCase cases[] = {
      {0.5f, "500.00mV", 500},        {12, "  12.00V", 12},
      {1234.5f, "1234.50V", 1234.5f}, {0.0f, "  0.00nV", 0},
      {0.000012f, " 12.00µV", 12},    {0.9995f, "   1.00V", 0.9995f},
      {5e-7f, "500.00nV", 500},       {-0.000047f, "%-47000.00nV", -47000},
  };
  for (const auto& c : cases) ExpectShown(ShowVoltage, c, CellCount(c.shown));
}

TEST(ShowVoltageLeft, VoltsKeepTheNumberAtTheColumn) {
  const BandCase cases[] = {
      {5, "5.00V    x", 5},     {10, "10.00V   x", 10},     {55.5f, "55.50V   x", 55.5f},
      {100, "100.00V  x", 100}, {2500, "2500.00Vxx", 2500}, {0.9995f, "1.00V    x", 0.9995f},
      {0.0f, "  0.00nVxx", 0},  {0.5f, "500.00mVxx", 500},  {9.999f, "%10.00V    ", 9.999f},
  };
  for (const auto& c : cases) {
    Screen screen;
    FastPrint(screen, std::string(80, 'x'), 5, 1, 7);
    float value = c.value;
    ShowVoltageLeft(screen, 5, 10, 12, 0, value);
    EXPECT_EQ(screen.TextAt(5, 10, CellCount(c.shown)), c.shown) << c.value;
    EXPECT_FLOAT_EQ(value, c.after);
  }
}

TEST(ShowVoltage, EndsTheLineInTheGivenColours) {
  Screen screen;
  float value = 12;
  ShowVoltage(screen, 5, 10, 12, 1, value);
  EXPECT_EQ(CellAttr(screen.At(5, 17)), AttributeOf(12, 1));
  EXPECT_EQ(screen.cursor.row, 6);
  EXPECT_EQ(screen.cursor.col, 1);
}

TEST(ShowCurrent, ARescaleBeyondTheSingleRangeIsAnOverflowError) {
  Screen screen;
  float value = -1e30f;
  try {
    ShowCurrent(screen, 5, 10, 12, 0, value);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kOverflow);
  }
  EXPECT_EQ(value, -1e30f);
  EXPECT_THROW(ShowVoltage(screen, 5, 10, 12, 0, value), RuntimeError);
}

TEST(ShowVoltage, APositionOffTheScreenIsAnIllegalCall) {
  Screen screen;
  float value = 1;
  EXPECT_THROW(ShowVoltage(screen, 26, 10, 12, 0, value), RuntimeError);
  EXPECT_THROW(ShowCurrent(screen, 5, 81, 12, 0, value), RuntimeError);
}

}  // namespace
}  // namespace orvex
