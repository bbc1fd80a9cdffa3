/*
 * These tests exercise the worked Thevenin-Norton solution built from a problem solved without a
 * screen. One test follows a fixed example through its formulas, their numbers and its checks in
 * order. Others show that switching the current convention rewrites only the lines that state
 * directions, and that failed steps appear as reasons in words. The last runs random networks and
 * requires every check to close and every line to fit the page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "TheveninNortonGiven.h"
#include "WorkedLines.h"
#include "problems/TheveninNortonProblem.h"

namespace orvex {
namespace {

// The typed texts are always "1k", "10" and "5", whatever numbers are passed. The "typed" lines
// therefore echo these strings even in random cases, where only the numeric results matter.
TheveninNortonProblem Solved(Polarity polarity, float r1, float r2, float r3, float v1, float v2) {
  TheveninNortonProblem v = TheveninNortonGiven(polarity, r1, r2, r3, v1, v2);
  v.r1Text = v.r2Text = v.r3Text = "1k";
  v.v1Text = "10";
  v.v2Text = "5";
  SolveTheveninNortonBare(v);
  return v;
}

// The worked example of case 1: every result the screen shows, in its order, and the checks.
TEST(TheveninNortonWork, WorkedExampleShowsEachStepAndChecksThatClose) {
  // With three 1 kΩ resistors and sources 10 and 5, D = 3 kΩ². I1 = (10∙2k - (-5)∙1k) ÷ 3k² =
  // 8.333 mA, Rth = 500 Ω, Vth = 2.5 V, and Vab = 1k ÷ 1.5k ∙ 2.5 = 1.667 V.
  const TheveninNortonProblem v = Solved(Polarity::kAidingPlusMinus, 1000, 1000, 1000, 10, 5);
  const WorkedSolution work = WorkTheveninNorton(v, CurrentConvention::kElectronFlow);
  EXPECT_EQ(ExpectFitsAndCloses(work), 8);  // KCL at four nodes, KVL round three loops, power
  const std::vector<std::string> inOrder = {
      "R1 = 1.000 kΩ (typed \"1k\")",
      "Source nodes over b: Vs1 = 10.00 V, Vs2 = -5.000 V",
      "= 1.000 kΩ∙1.000 kΩ + 1.000 kΩ∙1.000 kΩ + 1.000 kΩ∙1.000 kΩ",
      "= 3.000 kΩ²",
      "I1 = (Vs1∙(R2+R3) - Vs2∙R3) ÷ D",
      "(10.00 V∙(1.000 kΩ+1.000 kΩ) - (-5.000 V)∙1.000 kΩ) ÷ 3.000 kΩ²",
      "= 8.333 mA   (electrons a → V1)",
      "= -6.667 mA   (electrons V2 → a)",
      "= 1.667 mA   (electrons b → a)",
      "Vth = (Vs1∙R2 + Vs2∙R1) ÷ (R1+R2)",
      "= 2.500 V   (+ mark towards a)",
      "= 500.0 Ω",
      "Vab = R3÷(R3+Rth)∙Vth",
      "= 1.667 V",
      "In = Vs1÷R1 + Vs2÷R2",
      "= 5.000 mA   (into a: arrow up)",
      "= 1.667 mA",
      "P(R3) = I²∙R = (1.667 mA)²∙1.000 kΩ = 2.778 mW",
      "KCL at a: currents leaving add to 0",
      "KVL round V1-R1-R3: voltages add to 0",
      "Power balance: sources ",
      "R3 = Rth = 500.0 Ω takes the most power:",
      "Pmax = Vth²÷(4∙Rth) = (2.500 V)²÷(4∙500.0 Ω) = 3.125 mW",
  };
  // The index only moves forward, so each text must appear at or after the line where the previous
  // one was found. Because `at` is not stepped past a match, two consecutive texts may both match
  // the same line.
  std::size_t at = 0;
  for (const std::string& text : inOrder) {
    while (at < work.lines.size() && work.lines[at].text.find(text) == std::string::npos) ++at;
    EXPECT_LT(at, work.lines.size()) << "missing or out of order: " << text;
  }
}

// Conventional current states every direction the other way round; nothing else changes.
TEST(TheveninNortonWork, ConventionTurnsTheStatedDirections) {
  const TheveninNortonProblem v = Solved(Polarity::kAidingPlusMinus, 1000, 1000, 1000, 10, 5);
  const WorkedSolution electrons = WorkTheveninNorton(v, CurrentConvention::kElectronFlow);
  const WorkedSolution current = WorkTheveninNorton(v, CurrentConvention::kConventional);
  EXPECT_TRUE(HasLineWith(current, "(current V1 → a)"));
  EXPECT_TRUE(HasLineWith(current, "(current a → V2)"));
  EXPECT_TRUE(HasLineWith(current, "(current a → b)"));
  EXPECT_TRUE(HasLine(current, "Currents are conventional: from + to - outside a source."));
  // Lines are compared position by position, so both conventions must produce the same number of
  // lines.
  ASSERT_EQ(electrons.lines.size(), current.lines.size());
  int differing = 0;
  for (std::size_t i = 0; i < electrons.lines.size(); ++i) {
    differing += electrons.lines[i].text != current.lines[i].text;
  }
  EXPECT_EQ(differing, 4);  // three currents and the arrows line
}

TEST(TheveninNortonWork, FailedStepsGiveTheirReasonsInWords) {
  // With R1 = 100 and R2 = -100, R1 + R2 = 0. Vth fails, so Vab, which needs Vth, fails with it,
  // and no largest power can be stated.
  const TheveninNortonProblem v = Solved(Polarity::kAidingPlusMinus, 100, -100, 50, 10, 5);
  const WorkedSolution work = WorkTheveninNorton(v, CurrentConvention::kElectronFlow);
  EXPECT_TRUE(HasLine(work, "    not computed: R1 + R2 = 0: R1 and R2 short each other"));
  EXPECT_TRUE(HasLine(work, "    not computed: Vab needs Vth, which could not be computed"));
  EXPECT_TRUE(HasLineWith(work, "No load takes a largest power"));
}

// Over random networks every check closes and every line fits the page.
TEST(TheveninNortonWork, EveryCheckClosesOverRandomInputs) {
  // A fixed seed makes every run draw the same 300 networks, so any failure can be reproduced.
  std::mt19937 rng(20261213);
  std::uniform_real_distribution<double> exponent(-9, 11);
  std::uniform_real_distribution<double> volts(-600, 600);
  for (int i = 0; i < 300; ++i) {
    const float r1 = static_cast<float>(std::pow(10.0, exponent(rng)));
    // R2 and R3 lie between 10^-4.5 and 10^5.5 times R1, and R1 spans 1e-9 to 1e11 Ω.
    const float r2 = static_cast<float>(r1 * std::pow(10.0, exponent(rng) / 2));
    const float r3 = static_cast<float>(r1 * std::pow(10.0, exponent(rng) / 2));
    const auto polarity = static_cast<Polarity>(1 + i % 4);
    const TheveninNortonProblem v = Solved(polarity, r1, r2, r3, static_cast<float>(volts(rng)),
                                           static_cast<float>(volts(rng)));
    SCOPED_TRACE(::testing::Message()
                 << i << ": " << r1 << " " << r2 << " " << r3 << " " << v.v1 << " " << v.v2);
    // The polarity cycles through all four cases, and the convention alternates with each case.
    ExpectFitsAndCloses(WorkTheveninNorton(v, ConventionOf(i)));
    // HasFailure stays true once any expectation has failed, so the loop stops at the first bad
    // network instead of reporting hundreds.
    if (::testing::Test::HasFailure()) break;
  }
}

}  // namespace
}  // namespace orvex
