// The worked solutions of the bridge and Millman problems: the chain with its numbers, the
// failed steps in words, the engine's checks closing over random inputs, and the convention
// turning only the directions round.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "WorkedLines.h"
#include "problems/BridgeProblem.h"
#include "problems/MillmanProblem.h"

namespace orvex {
namespace {

// The typed texts stay fixed whatever resistances are passed, so the "typed" lines only match the
// standard bridge of the first test.
BridgeProblem Bridge(float vs, std::array<float, 5> r) {
  BridgeProblem b;
  b.vs = vs;
  b.vsText = "12";
  b.r = r;
  b.texts = {"1k", "2k", "2k", "1k", "500"};
  SolveBridgeBare(b);
  return b;
}

// With Vs = 12 V: Va = 1k ÷ 3k ∙ 12 = 4 V and Vb = 2k ÷ 3k ∙ 12 = 8 V, so Vab = -4 V. R34 and R12
// are both 666.7 Ω, giving Rth = 1.333 kΩ and IR5 = 4 V ÷ 1.833 kΩ = 2.182 mA. The products are 1
// and 4 kΩ², differing by 3, which is 75 % of 4.
TEST(WorkedBridge, ShowsEachFormulaWithItsNumbersAndTheChecks) {
  const BridgeProblem b = Bridge(12, {1000, 2000, 2000, 1000, 500});
  const WorkedSolution w = WorkBridge(b, CurrentConvention::kElectronFlow);
  for (const char* line : {
           "Vs = 12.00 V (typed \"12\"), + at the top",
           "R5 = 500.0 Ω (typed \"500\")",
           "Va = (R4÷(R3+R4))∙Vs",
           "    = (1.000 kΩ÷(2.000 kΩ+1.000 kΩ))∙12.00 V",
           "    = 4.000 V",
           "    = 8.000 V",
           "    = 4.000 V - 8.000 V",
           "    = -4.000 V",
           "    = 666.7 Ω",
           "Rth = R34 + R12 = 1.333 kΩ",
           "IR5 = │Vab│÷(Rth+R5)",
           "    = 4.000 V÷1.833 kΩ",
           "    = 2.182 mA",  // the screen shows " 2.181mA": its digits are cut
           "Electrons flow through R5 from a to b.",
           "    = 1.091 V",
           "R1∙R4 = 1.000 kΩ²    R2∙R3 = 4.000 kΩ²",  // (kΩ)²: 1 kΩ∙1 kΩ
           "Off balance by -3.000 kΩ², 75.00 % of the larger product.",
       }) {
    // HasLine matches the whole text of a line, so indentation and spacing must match exactly.
    EXPECT_TRUE(HasLine(w, line)) << line;
  }
  // KCL at four nodes, three loops, the power balance.
  EXPECT_EQ(ExpectFitsAndCloses(w), 8);
}

TEST(WorkedBridge, FailedStepsGiveTheirReasons) {
  struct Case {
    std::array<float, 5> r;
    std::vector<std::string> lines;
  };
  // The third case cancels through R5: each pair in parallel is 500 Ω, and 500 + 500 - 1000 = 0.
  const Case cases[] = {
      {{1000, 2000, 0, 0, 500},
       {"    not computed: R3 + R4 = 0 shorts the source",
        "The network has no unique solution, so "
        "nothing can be checked."}},
      {{1000, -1000, 1000, 1000, 500}, {"    not computed: R1 + R2 = 0 shorts the source"}},
      {{1000, 1000, 1000, 1000, -1000},
       {"    not computed: R34 + R12 + R5 = 0 leaves nothing to limit IR5"}},
  };
  for (const Case& c : cases) {
    const WorkedSolution w = WorkBridge(Bridge(12, c.r), CurrentConvention::kElectronFlow);
    for (const std::string& line : c.lines) EXPECT_TRUE(HasLine(w, line)) << line;
  }
}

// Only the lines naming the convention or a direction differ between the two.
TEST(WorkedBridge, ConventionTurnsOnlyTheDirectionsRound) {
  const BridgeProblem b = Bridge(12, {1000, 2000, 2000, 1000, 500});
  const WorkedSolution electrons = WorkBridge(b, CurrentConvention::kElectronFlow);
  const WorkedSolution current = WorkBridge(b, CurrentConvention::kConventional);
  // Line counts must agree before positions can be compared one to one.
  ASSERT_EQ(electrons.lines.size(), current.lines.size());
  std::vector<std::string> changed;
  for (std::size_t i = 0; i < current.lines.size(); ++i) {
    if (electrons.lines[i].text != current.lines[i].text) changed.push_back(current.lines[i].text);
  }
  // Exactly these two lines change, in this order; every number, formula and check line stays the
  // same.
  EXPECT_EQ(changed,
            (std::vector<std::string>{"Currents are conventional: from + to - outside a source.",
                                      "Current flow through R5 from b to a."}));
}

// Draws the exponent uniformly between the logarithms of the bounds, so every decade is equally
// likely; the value is then rounded to float.
float LogUniform(std::mt19937& random, double low, double high) {
  std::uniform_real_distribution<double> exponent(std::log10(low), std::log10(high));
  return static_cast<float>(std::pow(10.0, exponent(random)));
}

TEST(WorkedBridge, ChecksCloseForRandomBridges) {
  std::mt19937 random(7);
  for (int i = 0; i < 200; ++i) {
    std::array<float, 5> r{};
    // Resistors span 21 decades independently, so the bridges range from nearly balanced to far
    // off balance.
    for (float& x : r) x = LogUniform(random, 1e-9, 1e12);
    const float vs = LogUniform(random, 1e-12, 600) * (i % 2 == 0 ? 1 : -1);
    SCOPED_TRACE("case " + std::to_string(i));
    // The source sign alternates with i while the convention changes every second case. Cases 0 to
    // 3 thus give electron flow with + and -, then conventional current with + and -, so each
    // convention meets both signs.
    ExpectFitsAndCloses(WorkBridge(Bridge(vs, r), ConventionOf(i / 2)));
  }
}

// Like the bridge helper, the typed texts are fixed and fit only the example values of the first
// Millman test.
MillmanProblem Millman(std::array<float, 3> v, std::array<float, 3> r) {
  MillmanProblem m;
  m.v = v;
  m.r = r;
  m.vTexts = {"12", "6", "-6"};
  m.rTexts = {"100", "100", "100"};
  SolveMillmanBare(m);
  return m;
}

TEST(WorkedMillman, ShowsVxyAllBranchCurrentsAndTheChecks) {
  // G = 3 ÷ 100 Ω = 30 mS and N = (12 + 6 - 6) ÷ 100 = 120 mA, so Vxy = 120 mA ÷ 30 mS = 4 V, and
  // I1 = (4 - 12) ÷ 100 = -80 mA.
  const MillmanProblem m = Millman({12, 6, -6}, {100, 100, 100});
  const WorkedSolution w = WorkMillman(m, CurrentConvention::kElectronFlow);
  for (const char* line : {
           "V3 = -6.000 V (typed \"-6\")    R3 = 100.0 Ω (typed \"100\")",
           "G = 1÷R1 + 1÷R2 + 1÷R3",
           "    = 30.00 mS",
           "    = 120.0 mA",
           "Vxy = N÷G",
           "    = 4.000 V",
           "I1 = (Vxy-V1)÷R1 = (4.000 V - 12.00 V)÷100.0 Ω = -80.00 mA",
           "I2 = (Vxy-V2)÷R2 = (4.000 V - 6.000 V)÷100.0 Ω = -20.00 mA",
           "    electrons flow down in branch 2; the screen shows IR2 = 20.00 mA",
           "I3 = (Vxy-V3)÷R3 = (4.000 V - (-6.000 V))÷100.0 Ω = 100.0 mA",
       }) {
    EXPECT_TRUE(HasLine(w, line)) << line;
  }
  // The sum of the branch currents, KCL at five nodes, two loops, the power balance.
  EXPECT_EQ(ExpectFitsAndCloses(w), 9);
}

TEST(WorkedMillman, FailedStepsGiveTheirReasons) {
  const WorkedSolution zero =
      WorkMillman(Millman({12, 0, 0}, {0, 100, 100}), CurrentConvention::kElectronFlow);
  EXPECT_TRUE(HasLine(zero, "    not computed: R1 = 0 makes 1÷R1 infinite"));
  const WorkedSolution cancel =
      WorkMillman(Millman({10, 0, 0}, {200, 200, -100}), CurrentConvention::kElectronFlow);
  EXPECT_TRUE(HasLine(cancel, "    not computed: 1÷R1 + 1÷R2 + 1÷R3 = 0: the conductances cancel"));
}

TEST(WorkedMillman, ChecksCloseForRandomCircuits) {
  std::mt19937 random(11);
  for (int i = 0; i < 200; ++i) {
    std::array<float, 3> v{};
    std::array<float, 3> r{};
    // Each source gets a random sign, chosen by the parity of a draw, across 24 decades of size.
    for (float& x : v) x = LogUniform(random, 1e-12, 1e12) * (random() % 2 == 0 ? 1 : -1);
    for (float& x : r) x = LogUniform(random, 1e-9, 1e12);
    SCOPED_TRACE("case " + std::to_string(i));
    // The convention alternates with each case, so half the circuits are worked in each.
    ExpectFitsAndCloses(WorkMillman(Millman(v, r), ConventionOf(i)));
  }
}

}  // namespace
}  // namespace orvex
