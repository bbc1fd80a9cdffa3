// The one number form of every worked solution, and lines too wide for the page broken where
// they still read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "problems/WorkedNumber.h"
#include "problems/WorkedText.h"

namespace orvex {
namespace {

TEST(WorkedNumber, FourSignificantDigitsWithPrefixAndTrailingZeros) {
  const struct {
    double value;
    const char* unit;
    const char* text;
  } cases[] = {
      {0.0083333, "A", "8.333 mA"},
      {-0.005, "A", "-5.000 mA"},  // trailing zeros kept, ASCII minus
      {1.2, "V", "1.200 V"},
      {12, "V", "12.00 V"},
      {500, "Ω", "500.0 Ω"},
      {123456, "Ω", "123.5 kΩ"},
      {0.0299999, "S", "30.00 mS"},
      // Rounding that carries into the next prefix.
      {999.96, "A", "1.000 kA"},
      {0.99996e-3, "A", "1.000 mA"},
      {999.94, "A", "999.9 A"},
      // The ends of the prefixes, and beyond them an exponent.
      {1e-15, "A", "1.000 fA"},
      {2.5e-13, "A", "250.0 fA"},
      {999.9e12, "Ω", "999.9 TΩ"},
      {999.96e12, "Ω", "1.000e+15 Ω"},
      {1.2346e-18, "A", "1.235e-18 A"},
      {-1.2346e-18, "A", "-1.235e-18 A"},
      // Exactly zero has no digits to keep, whatever its sign.
      {0.0, "V", "0 V"},
      {-0.0, "V", "0 V"},
  };
  for (const auto& c : cases) EXPECT_EQ(WorkedQuantity(c.value, c.unit), c.text) << c.value;
}

// A prefix on a squared unit is squared with it: 1 kΩ∙3 kΩ = 3 kΩ², which is 3e6 Ω².
TEST(WorkedNumber, SquaredUnitsSquareTheirPrefix) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {3e6, "3.000 kΩ²"},    {1.1e7, "11.00 kΩ²"}, {1e12, "1.000 MΩ²"},
      {366660, "366700 Ω²"}, {36666, "36670 Ω²"},  {100, "100.0 Ω²"},
      {2.5e-5, "25.00 mΩ²"}, {-4e6, "-4.000 kΩ²"}, {1.131e-8, "11310 µΩ²"},
  };
  for (const auto& c : cases) EXPECT_EQ(WorkedQuantity(c.value, "Ω²"), c.text) << c.value;
}

TEST(WorkedNumber, PercentTakesNoPrefix) {
  EXPECT_EQ(WorkedQuantity(75, "%"), "75.00 %");
  EXPECT_EQ(WorkedQuantity(0.012346, "%"), "0.01235 %");
  EXPECT_EQ(WorkedQuantity(100, "%"), "100.0 %");
  EXPECT_EQ(WorkedQuantity(2e-7, "%"), "2.000e-07 %");
}

TEST(WorkedNumber, TermsBracketNegativesAndResidualsKeepTwoDigits) {
  EXPECT_EQ(WorkedTerm(-6, "V"), "(-6.000 V)");
  EXPECT_EQ(WorkedTerm(6, "V"), "6.000 V");
  EXPECT_EQ(WorkedTerm(0, "V"), "0 V");
  EXPECT_EQ(ResidualText(-6.5e-19, "A"), "-6.5e-19 A");
  EXPECT_EQ(ResidualText(2.2e-16, "V"), "2.2e-16 V");
  EXPECT_EQ(ResidualText(0, "W"), "0 W");
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(FitToPage, BreaksWideLinesBeforeOperatorsAndKeepsNumbersWithUnits) {
  const std::string formula = "    = " + Repeat("1.000 kΩ∙1.000 kΩ + ", 3) + "9.000 kΩ = 12.00 kΩ²";
  const std::string check = "KCL at a: " + formula.substr(4);
  WorkedSolution w{"t", {Line("short"), Line(formula), Check(check, false)}};
  FitToPage(w);
  for (const WorkedLine& line : w.lines) EXPECT_LE(Columns(line.text), kWorkedWidth) << line.text;
  ASSERT_GE(w.lines.size(), 5u);
  EXPECT_EQ(w.lines[0].text, "short");
  EXPECT_EQ(w.lines[1].text, "    = " + Repeat("1.000 kΩ∙1.000 kΩ + ", 2) + "1.000 kΩ∙1.000 kΩ");
  EXPECT_EQ(w.lines[2].text, "        + 9.000 kΩ = 12.00 kΩ²");
  std::string joined;
  for (std::size_t i = 3; i < w.lines.size(); ++i) {
    EXPECT_EQ(w.lines[i].kind, WorkedLine::Kind::kCheck);
    EXPECT_FALSE(w.lines[i].passed);
    const std::string& text = w.lines[i].text;
    EXPECT_FALSE(text.ends_with(" =") || text.ends_with(" +")) << text;
    EXPECT_FALSE(text.back() >= '0' && text.back() <= '9') << "number parted from its unit";
    joined += (joined.empty() ? "" : " ") + text.substr(text.find_first_not_of(' '));
  }
  EXPECT_EQ(joined, check);
}

TEST(FitToPage, APartWithNoBlankToBreakAtStaysWhole) {
  const std::string word(kWorkedWidth + 10, 'x');
  WorkedSolution w{"t", {Line(word)}};
  FitToPage(w);
  ASSERT_EQ(w.lines.size(), 1u);
  EXPECT_EQ(w.lines[0].text, word);
}

}  // namespace
}  // namespace orvex
