#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/RuntimeError.h"
#include "quantities/QuantityText.h"

namespace orvex {
namespace {

using Formatter = std::string (*)(float, int);

struct Kind {
  const char* name;
  Formatter format;
  char unit;  // code page 437 byte of the base unit
};

const Kind kKinds[] = {
    {"current", CurrentText, 'A'},
    {"voltage", VoltageText, 'V'},
    {"voltage left", VoltageLeftText, 'V'},
    {"resistance", ResistanceText, '\xEA'},  // Ω
};

// The value a text shows: its number times its prefix. Fails the test for a text that is
// not a number, a prefix and the kind's unit, blanks around.
double ReadBack(const std::string& text, char unit) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) {
    ADD_FAILURE() << "blank text";
    return 0;
  }
  const char* begin = text.c_str() + start;
  char* end = nullptr;
  double number = std::strtod(begin, &end);
  if (end == begin) ADD_FAILURE() << "no number in \"" << text << "\"";
  std::string rest(end);
  rest.erase(rest.find_last_not_of(' ') + 1);
  static const std::string kPrefixes = "fpn\xE6mkMGT";
  static const double kFactors[] = {1e-15, 1e-12, 1e-9, 1e-6, 1e-3, 1e3, 1e6, 1e9, 1e12};
  double factor = 1;
  if (rest.size() == 2 && kPrefixes.find(rest[0]) != std::string::npos) {
    factor = kFactors[kPrefixes.find(rest[0])];
    rest.erase(0, 1);
  }
  if (rest != std::string(1, unit)) ADD_FAILURE() << "unit of \"" << text << "\"";
  return number * factor;
}

// Log-uniform magnitudes over the span every text covers without an exponent, with the band
// limits and their neighbours, both signs.
std::vector<float> SweepValues() {
  std::vector<float> values;
  for (int step = -1500; step <= 1500; ++step) {
    values.push_back(static_cast<float>(std::pow(10.0, step / 100.0)));
  }
  for (double decade = 1e-15; decade <= 1e15; decade *= 1000) {
    for (double edge : {0.999, 0.9991, 1.0, 9.99995, 99.9995, 999.0, 999.995, 9999.995}) {
      float limit = static_cast<float>(edge * decade);
      values.insert(values.end(),
                    {std::nextafter(limit, 0.0f), limit, std::nextafter(limit, 1e38f)});
    }
  }
  std::vector<float> both;
  for (float v : values) {
    if (std::fabs(v) < 1e-15f || std::fabs(v) > 1e15f) continue;
    both.push_back(v);
    both.push_back(-v);
  }
  return both;
}

// Every value from 10^-15 to 10^15, both signs, in every slot width: the text fits, has no
// exponent and no overflow mark, and reads back to within one unit of its value's third
// significant digit.
TEST(QuantityText, EveryMagnitudeFitsItsSlotWithThreeSignificantDigits) {
  const std::vector<float> values = SweepValues();
  for (const Kind& kind : kKinds) {
    for (int width : {8, 9, 10, 13}) {
      int failures = 0;
      for (float value : values) {
        const std::string text = kind.format(value, width);
        const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 2);
        const double shown = ReadBack(text, kind.unit);
        const bool ok = text.size() <= static_cast<std::size_t>(width) &&
                        text.find_first_of("E%") == std::string::npos &&
                        std::fabs(shown - value) <= unit * 1.01 && (shown < 0) == (value < 0);
        if (!ok && ++failures <= 5) {
          ADD_FAILURE() << kind.name << " " << value << " in " << width << ": \"" << text << "\"";
        }
      }
    }
  }
}

TEST(QuantityText, ZeroShowsTheTextsOfTheSmallestOrdinaryBand) {
  for (float zero : {0.0f, -0.0f}) {
    EXPECT_EQ(CurrentText(zero), " 0nA");
    EXPECT_EQ(VoltageText(zero), "  0.00nV");
    EXPECT_EQ(VoltageLeftText(zero), "  0.00nV");
    EXPECT_EQ(ResistanceText(zero), "   0.000\xEA");
  }
}

TEST(QuantityText, WiderSlotsLeaveOrdinaryTextsAsTheyAre) {
  for (int width : {9, 17}) {
    EXPECT_EQ(CurrentText(0.0012346f, width), " 1.234mA");
    EXPECT_EQ(VoltageText(0.5f, width), "500.00mV");
    EXPECT_EQ(VoltageLeftText(5, width), "5.00V    ");
    EXPECT_EQ(ResistanceText(4700, width), "  4.700k\xEA");
  }
}

TEST(QuantityText, NarrowSlotsDropPaddingThenDecimals) {
  EXPECT_EQ(VoltageLeftText(5, 8), "5.00V   ");
  EXPECT_EQ(VoltageText(-999.5f, 8), "-999.50V");
  EXPECT_EQ(VoltageLeftText(-0.25f, 8), "-250.0mV");
  EXPECT_EQ(ResistanceText(-470000, 8), "-470.0k\xEA");
  EXPECT_EQ(ResistanceText(470000, 8), "470.00k\xEA");
}

TEST(QuantityText, ASlotNarrowerThanEveryTextIsAnIllegalCall) {
  for (const Kind& kind : kKinds) {
    try {
      kind.format(1, kNarrowestSlot - 1);
      ADD_FAILURE() << kind.name;
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.code(), ErrorCode::kIllegalFunctionCall);
    }
  }
}

TEST(MarkerText, PadsTheMarkerToTheSlot) {
  EXPECT_EQ(MarkerText(kOpenMarker, 8), "open    ");
  EXPECT_EQ(MarkerText(kShortMarker, 5), "short");
  EXPECT_EQ(MarkerText(kNoValueMarker, 9), "---      ");
  EXPECT_THROW(MarkerText(kShortMarker, 4), RuntimeError);
}

}  // namespace
}  // namespace orvex
