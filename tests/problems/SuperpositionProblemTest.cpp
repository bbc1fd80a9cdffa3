// The superposition problem without a screen: its chain, failure marks, report and circuit.

#include <gtest/gtest.h>

#include <cmath>

#include "circuit/Circuit.h"
#include "problems/SuperpositionProblem.h"

namespace orvex {
namespace {

// Fills in both sources and both resistors, then runs the bare solve so that the parts, the sum
// and the failure marks are all set.
SuperpositionProblem Solved(float v1, float v2, float r1, float r2) {
  SuperpositionProblem m;
  m.v1 = v1;
  m.v2 = v2;
  m.r1 = r1;
  m.r2 = r2;
  SolveSuperpositionBare(m);
  return m;
}

// The cases cover both signs of source and sizes from nanovolts to megohms. The problem's Vab must
// match the engine's voltage between a and b to a relative 1e-6.
TEST(SuperpositionProblem, PartsAndSumAgreeWithTheEngine) {
  const struct {
    float v1, v2, r1, r2;
  } kCases[] = {{12, 6, 1000, 2000}, {12, -24, 100, 100}, {-5e-6f, 3e-9f, 4.7e6f, 12}};
  for (const auto& c : kCases) {
    const SuperpositionProblem m = Solved(c.v1, c.v2, c.r1, c.r2);
    const circuit::Netlist n = SuperpositionNetlist(m);
    const double vab = circuit::VoltageBetween(n, circuit::SolveNetlist(n), "a", "b");
    EXPECT_FALSE(m.vabFailure.Failed());
    EXPECT_NEAR(m.vab, vab, 1e-6 * std::fabs(vab));
    EXPECT_FLOAT_EQ(m.vab1 + m.vab2, m.vab);
  }
}

TEST(SuperpositionProblem, ZeroSeriesResistanceMarksEveryResultWithTheReason) {
  SuperpositionProblem m = Solved(12, 6, 1000, 2000);
  // Setting R1 + R2 = -500 + 500 = 0 on a problem that was already solved shows that failures
  // replace values left by an earlier pass.
  m.r1 = -500;
  m.r2 = 500;
  SolveSuperpositionBare(m);
  for (const Failure* f : {&m.vab1Failure, &m.vab2Failure, &m.vabFailure}) {
    EXPECT_EQ(f->marker, "---");
  }
  EXPECT_EQ(m.vab1Failure.reason, "R1 + R2 = 0 shorts V1 against V2, so Vab1 has no value");
  EXPECT_EQ(m.vabFailure.reason, "Vab = Vab1 + Vab2 needs both parts");
  const ProblemReport report = ReportSuperposition(m);
  // The report carries only the final Vab as a result, and that result takes the marker of the
  // failed sum.
  ASSERT_EQ(report.results.size(), 1u);
  EXPECT_EQ(report.results[0].label, "Vab");
  EXPECT_EQ(report.results[0].failure, "---");

  // The next pass with good values clears the marks.
  m.r1 = 100;
  // With R1 = 100 the series sum is 600 again, so this pass must clear every mark set by the
  // failed pass.
  SolveSuperpositionBare(m);
  EXPECT_FALSE(m.vabFailure.Failed());
  EXPECT_EQ(ReportSuperposition(m).results[0].failure, "");
}

TEST(SuperpositionProblem, ReportListsInputsAsUsedAndTheSignedResult) {
  const ProblemReport report = ReportSuperposition(Solved(12, -24, 100, 100));
  ASSERT_EQ(report.inputs.size(), 4u);
  const char* kLabels[] = {"V1", "V2", "R1", "R2"};
  const double kValues[] = {12, -24, 100, 100};
  const Quantity kKinds[] = {Quantity::kVoltage, Quantity::kVoltage, Quantity::kResistance,
                             Quantity::kResistance};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(report.inputs[i].label, kLabels[i]);
    EXPECT_EQ(report.inputs[i].value, kValues[i]);
    EXPECT_EQ(report.inputs[i].quantity, kKinds[i]);
  }
  // The result keeps its sign: with sources 12 and -24 it is -6, not 6.
  EXPECT_EQ(report.results[0].value, -6);
}

}  // namespace
}  // namespace orvex
