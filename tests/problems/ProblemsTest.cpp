#include <gtest/gtest.h>

#include <vector>

#include "core/RuntimeError.h"
#include "problems/BridgeProblem.h"
#include "problems/ConversionProblem.h"
#include "problems/SuperpositionProblem.h"

namespace orvex {
namespace {

// Runs each line without a screen: a failed line leaves its target and is noted.
struct BareFormulas {
  std::vector<const float*> failed;
  FormulaStep Step() {
    return [this](float& target, const FormulaLine& line) {
      try {
        target = ToSingle(line());
      } catch (const RuntimeError&) {
        failed.push_back(&target);
      }
    };
  }
};

TEST(ProblemsWithoutAScreen, BridgeSolvesFromItsInputsAlone) {
  BridgeProblem bridge;
  bridge.vs = 12;
  bridge.r = {1000, 2000, 3000, 1000, 1000};
  BareFormulas formulas;
  SolveBridge(bridge, formulas.Step());
  EXPECT_TRUE(formulas.failed.empty());
  // Node voltages from the bottom rail: a sits on R4, b on R2.
  EXPECT_EQ(bridge.va, 3.0f);
  EXPECT_EQ(bridge.vb, 8.0f);
  EXPECT_EQ(bridge.vab, -5.0f);
  EXPECT_EQ(bridge.r34, 750.0f);
  EXPECT_FLOAT_EQ(bridge.rt, 750 + 2000.0f / 3 + 1000);
  EXPECT_FLOAT_EQ(bridge.ir5, -5 / bridge.rt);
  EXPECT_FLOAT_EQ(bridge.vr5, bridge.ir5 * 1000);
}

// Each failed line keeps the previous value and the lines after it still run.
TEST(ProblemsWithoutAScreen, AFailedLineKeepsItsTargetAndTheRestGoOn) {
  SuperpositionProblem sp;
  sp.v1 = 10;
  sp.v2 = 5;
  sp.vab1 = 7;  // from an earlier run
  sp.vab2 = 3;
  BareFormulas formulas;
  SolveSuperposition(sp, formulas.Step());  // R1 + R2 = 0: both divisions fail
  EXPECT_EQ(formulas.failed, (std::vector<const float*>{&sp.vab1, &sp.vab2}));
  EXPECT_EQ(sp.vab1, 7);
  EXPECT_EQ(sp.vab2, 3);
  EXPECT_EQ(sp.vab, 10);
}

TEST(ProblemsWithoutAScreen, ConversionsGoBothWays) {
  ConversionProblem toWye;
  toWye.inputs = {10, 20, 30};  // R12, R13, R23
  BareFormulas formulas;
  SolveWyeFromDelta(toWye, formulas.Step());
  EXPECT_FLOAT_EQ(toWye.results[0], 10.0f * 20 / 60);
  EXPECT_FLOAT_EQ(toWye.results[1], 10.0f * 30 / 60);
  EXPECT_FLOAT_EQ(toWye.results[2], 20.0f * 30 / 60);

  ConversionProblem toDelta;
  toDelta.inputs = toWye.results;  // R1, R2, R3
  SolveWyeProductSum(toDelta, formulas.Step());
  SolveDeltaFromWye(toDelta, formulas.Step());
  EXPECT_TRUE(formulas.failed.empty());
  EXPECT_FLOAT_EQ(toDelta.results[0], 10);  // R12
  EXPECT_FLOAT_EQ(toDelta.results[1], 20);  // R13
  EXPECT_FLOAT_EQ(toDelta.results[2], 30);  // R23
}

}  // namespace
}  // namespace orvex
