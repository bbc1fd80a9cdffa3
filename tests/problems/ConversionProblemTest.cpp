// The two conversions without a screen: failure marks, reports and the networks for the
// engine.

#include <gtest/gtest.h>

#include "circuit/TextbookCircuits.h"
#include "problems/ConversionProblem.h"

namespace orvex {
namespace {

// Puts the three delta resistances in as inputs and runs SolveDeltaToWyeBare on them. The returned
// problem carries the results and failure marks that solve left, so the tests below can read them
// without a screen.
ConversionProblem DeltaToWye(std::array<float, 3> delta) {
  ConversionProblem v;
  v.inputs = delta;
  SolveDeltaToWyeBare(v);
  return v;
}

// Mirrors DeltaToWye for the other direction: the inputs are the three wye arms, and
// SolveWyeToDeltaBare fills the results and failures.
ConversionProblem WyeToDelta(std::array<float, 3> wye) {
  ConversionProblem v;
  v.inputs = wye;
  SolveWyeToDeltaBare(v);
  return v;
}

// Each given network is measured between every pair of terminals, and so is the network built from
// its computed results. Equivalent networks must give the same three resistances.
TEST(ConversionProblem, ComputedNetworksMeasureLikeTheGivenOnes) {
  using circuit::textbook::MeasureTerminals;
  const ConversionProblem toWye = DeltaToWye({10, 20, 30});
  const ConversionProblem toDelta = WyeToDelta({1000, 2000, 3000});
  const struct {
    circuit::Netlist given, computed;
  } kPairs[] = {{DeltaToWyeNetlist(toWye), DeltaToWyeResultNetlist(toWye)},
                {WyeToDeltaNetlist(toDelta), WyeToDeltaResultNetlist(toDelta)}};
  for (const auto& pair : kPairs) {
    const auto given = MeasureTerminals(pair.given);
    const auto computed = MeasureTerminals(pair.computed);
    // The tolerance is relative to the given resistance, so networks of any size are held to about
    // six significant figures.
    EXPECT_NEAR(computed.r12, given.r12, 1e-6 * given.r12);
    EXPECT_NEAR(computed.r13, given.r13, 1e-6 * given.r13);
    EXPECT_NEAR(computed.r23, given.r23, 1e-6 * given.r23);
  }
}

// Each case names the marker expected in every result slot and the reason of the first slot that
// failed. The divisors reach zero through cancelling signs as well as through zeros: 10 - 4 - 6 =
// 0, and for arms 1, 1, -0.5 the sum 1∙1 + 1∙(-0.5) + (-0.5)∙1 = 0. The last case uses arms whose
// products lie far beyond float range.
TEST(ConversionProblem, FailedStepsAreMarkedWithTheirReasons) {
  const struct {
    const char* name;
    bool toWye;
    std::array<float, 3> inputs;
    std::array<const char*, 3> markers;
    const char* firstFailedReason;
  } kCases[] = {
      {"zero delta sum",
       true,
       {10, -4, -6},
       {"---", "---", "---"},
       "Req = R12 + R13 + R23 = 0, and R1 divides by it: the delta has no wye equivalent"},
      {"zero arm R1",
       false,
       {0, 2, 3},
       {"", "", "open"},
       "a zero arm R1 makes R23 an open circuit"},
      {"zero arm R3",
       false,
       {1, 2, 0},
       {"open", "", ""},
       "a zero arm R3 makes R12 an open circuit"},
      {"two zero arms",
       false,
       {0, 0, 3},
       {"---", "---", "---"},
       "Req = R1∙R2 + R2∙R3 + R3∙R1 = 0: the wye has no delta equivalent"},
      {"arms whose conductances cancel",
       false,
       {1, 1, -0.5f},
       {"---", "---", "---"},
       "Req = R1∙R2 + R2∙R3 + R3∙R1 = 0: the wye has no delta equivalent"},
      {"too large", false, {3e38f, 3e38f, 1}, {"---", "---", "---"}, "R12 needs Req"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const ConversionProblem v = c.toWye ? DeltaToWye(c.inputs) : WyeToDelta(c.inputs);
    const ProblemReport report = c.toWye ? ReportDeltaToWye(v) : ReportWyeToDelta(v);
    std::string firstReason;
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(v.failures[i].marker, c.markers[i]) << i;
      // The report's failure text for each result must be the same marker the problem holds in
      // that slot.
      EXPECT_EQ(report.results[i].failure, c.markers[i]) << i;
      // Slots that did not fail are expected to have an empty reason, so this keeps the reason of
      // the first failed slot. For arms 0, 2, 3 that is slot 2, R23.
      if (firstReason.empty()) firstReason = v.failures[i].reason;
    }
    EXPECT_EQ(firstReason, c.firstFailedReason);
  }
}

// A zero arm opens the delta resistance across from it; the others stay right.
TEST(ConversionProblem, ZeroArmLeavesTheOtherDeltasRight) {
  const ConversionProblem v = WyeToDelta({0, 2, 3});
  EXPECT_EQ(v.results[0], 2);  // R12 = R2 with terminal 1 on the centre
  EXPECT_EQ(v.results[1], 3);  // R13 = R3
  // The open R23 is left out of the result network, so only R12 and R13 remain as elements.
  const circuit::Netlist delta = WyeToDeltaResultNetlist(v);
  EXPECT_EQ(delta.Elements().size(), 2u);
  EXPECT_EQ(delta.FindElement("R23"), circuit::Netlist::kMissing);
}

TEST(ConversionProblem, ReportsUseTheScreensLabelsInOrder) {
  const ProblemReport toWye = ReportDeltaToWye(DeltaToWye({10, 20, 30}));
  const ProblemReport toDelta = ReportWyeToDelta(WyeToDelta({1, 2, 3}));
  const char* kDelta[] = {"R12", "R13", "R23"};
  const char* kWye[] = {"R1", "R2", "R3"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(toWye.inputs[i].label, kDelta[i]);
    EXPECT_EQ(toWye.results[i].label, kWye[i]);
    EXPECT_EQ(toDelta.inputs[i].label, kWye[i]);
    EXPECT_EQ(toDelta.results[i].label, kDelta[i]);
    EXPECT_EQ(toWye.results[i].quantity, Quantity::kResistance);
  }
  // Delta 10, 20, 30 gives R3 = R13∙R23 ÷ sum = 20∙30 ÷ 60 = 10.
  EXPECT_FLOAT_EQ(toWye.results[2].value, 10);
  // Wye 1, 2, 3 gives R12 = (1∙2 + 2∙3 + 3∙1) ÷ R3 = 11 ÷ 3.
  EXPECT_FLOAT_EQ(toDelta.results[0].value, 11.0f / 3);
}

}  // namespace
}  // namespace orvex
