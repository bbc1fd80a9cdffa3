#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "TheveninNortonGiven.h"
#include "circuit/Circuit.h"
#include "problems/TheveninNortonProblem.h"

namespace orvex {
namespace {

using R = TheveninResult;

// Every signed result of the bare solve against the engine's solve of the same circuit.
TEST(TheveninNortonBare, AgreesWithTheEngineInEveryCase) {
  for (int c = 1; c <= 4; ++c) {
    SCOPED_TRACE(c);
    TheveninNortonProblem v = TheveninNortonGiven(static_cast<Polarity>(c), 1000, 2200, 470, 10, 5);
    SolveTheveninNortonBare(v);
    for (const Failure& failure : v.failure) EXPECT_FALSE(failure.Failed()) << failure.reason;
    const circuit::Netlist n = TheveninNortonNetlist(v);
    const circuit::Solution s = circuit::SolveNetlist(n);
    const double va = circuit::NodeVoltage(n, s, "a");
    // The engine's element currents flow from the first node to the second: R1 s1->a,
    // R2 s2->a, R3 a->b, the same directions as the problem's.
    EXPECT_NEAR(v.i1, circuit::ElementCurrent(n, s, "R1"), 1e-9);
    EXPECT_NEAR(v.i2, circuit::ElementCurrent(n, s, "R2"), 1e-9);
    EXPECT_NEAR(v.i3, circuit::ElementCurrent(n, s, "R3"), 1e-9);
    EXPECT_NEAR(v.vab, va, 1e-6);
    EXPECT_NEAR(v.ir3, va / 470, 1e-9);
    const double rth = 1000.0 * 2200 / 3200;
    EXPECT_NEAR(v.rth, rth, 1e-3);
    EXPECT_NEAR(v.vth, va * (rth + 470) / 470, 1e-5);
    EXPECT_NEAR(v.in, v.vth / rth, 1e-9);
  }
}

// A zero divisor marks the quantity and everything computed from it with the marker its slot
// shows and the reason; the numbers of an earlier pass stay in the values but are never
// reported as results.
TEST(TheveninNortonBare, FailedLinesAreMarkedWithTheirReasons) {
  struct Case {
    float r1, r2, r3;
    std::vector<R> failed;
    std::string reasonOfFirst;
  };
  const std::vector<Case> cases = {
      {0,
       0,
       100,
       {R::kI1, R::kI2, R::kI3, R::kVth, R::kRth, R::kIn, R::kVab, R::kIR3},
       "R1∙R2 + R2∙R3 + R3∙R1 = 0: the resistors short the sources"},
      {100,
       -100,
       50,
       {R::kVth, R::kRth, R::kVab, R::kIR3},
       "R1 + R2 = 0: R1 and R2 short each other"},
      {0,
       100,
       50,
       {R::kIn, R::kIR3},
       "Rth = 0: a source with no resistance has no Norton equivalent"},
      // R3 + Rth = 0 also makes D = (R1 + R2)(Rth + R3) zero.
      {100,
       100,
       -50,
       {R::kVab, R::kIR3, R::kI1, R::kI2, R::kI3},
       "R3 + Rth = 0: the load shorts the Thevenin source"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r1 << " " << c.r2 << " " << c.r3);
    TheveninNortonProblem v =
        TheveninNortonGiven(Polarity::kAidingPlusMinus, c.r1, c.r2, c.r3, 10, 5);
    SolveTheveninNortonBare(v);
    for (std::size_t i = 0; i < kTheveninResults; ++i) {
      const bool expectFailed =
          std::find(c.failed.begin(), c.failed.end(), static_cast<R>(i)) != c.failed.end();
      EXPECT_EQ(v.failure[i].Failed(), expectFailed) << i << ": " << v.failure[i].reason;
      EXPECT_EQ(v.failure[i].marker, expectFailed ? kNoValueMarker : "") << i;
      EXPECT_EQ(v.failure[i].reason.empty(), !expectFailed) << i;
    }
    EXPECT_EQ(v.FailureOf(c.failed.front()).reason, c.reasonOfFirst);
    const ProblemReport report = ReportTheveninNorton(v);
    const std::array<R, 9> reported = {R::kI1,  R::kI2, R::kI3,  R::kVth, R::kRth,
                                       R::kVab, R::kIn, R::kRth, R::kIR3};
    for (std::size_t i = 0; i < reported.size(); ++i) {
      EXPECT_EQ(report.results[i].failure, v.FailureOf(reported[i]).marker)
          << report.results[i].label;
    }
  }
}

// A later pass forgets the failures of an earlier one.
TEST(TheveninNortonBare, ARepeatForgetsEarlierFailures) {
  TheveninNortonProblem v = TheveninNortonGiven(Polarity::kAidingPlusMinus, 0, 0, 100, 10, 5);
  SolveTheveninNortonBare(v);
  v.r1 = v.r2 = 1000;
  SolveTheveninNortonBare(v);
  for (const Failure& failure : v.failure) EXPECT_FALSE(failure.Failed()) << failure.reason;
  EXPECT_NEAR(v.i3, (10.0 * 1000 - 5.0 * 1000) / (1e6 + 2e5), 1e-9);
}

TEST(TheveninNortonBare, ReportShowsMagnitudesInTheScreensOrder) {
  TheveninNortonProblem v =
      TheveninNortonGiven(Polarity::kOpposingMinusMinus, 1000, 1000, 1000, 10, 5);
  SolveTheveninNortonBare(v);
  const ProblemReport report = ReportTheveninNorton(v);
  std::vector<std::string> labels;
  for (const ReportValue& r : report.results) labels.push_back(r.label);
  EXPECT_EQ(labels,
            (std::vector<std::string>{"I1", "I2", "I3", "Vth", "Rth", "Vab", "In", "Rn", "IR3"}));
  EXPECT_LT(v.i1, 0);  // both sources pull a below b
  EXPECT_FLOAT_EQ(report.results[0].value, 0.005);
  EXPECT_EQ(report.results[1].value, 0);  // I2 cancels exactly
  EXPECT_FLOAT_EQ(report.results[3].value, 7.5);
  EXPECT_EQ(report.inputs.size(), 5u);
  EXPECT_EQ(report.inputs[3].label, "V1");
  EXPECT_EQ(report.inputs[3].value, 10);
}

}  // namespace
}  // namespace orvex
