// The worked solutions of superposition and the conversions: their numbers against the
// screen's and the engine's, and every check closing over random inputs.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "Harness.h"
#include "WorkedLines.h"
#include "core/Cp437.h"
#include "problems/ConversionProblem.h"
#include "problems/SuperpositionProblem.h"
#include "solvers/PropertyInputs.h"
#include "solvers/SolverScenario.h"

namespace orvex::testing {
namespace {

TEST(WorkedSuperposition, TextbookExampleFromTheScreen) {
  Harness h;
  InstallPicture(h.machine, page::kSuperposition, kPictureCell);
  h.machine.keyboard.Type("5 " + Entries({"12", "6", "1k", "2k"}));
  h.Run();
  ASSERT_EQ(h.Text(16, 56, 8), "  10.00V");
  const WorkedSolution w =
      WorkSuperposition(h.problems.superposition, CurrentConvention::kElectronFlow);
  for (const char* line :
       {"V1 = 12 V   (typed 12)", "R2 = 2 kΩ   (typed 2k)", "Vab1 = R2 ÷ (R1 + R2) × V1",
        "     = 2 kΩ ÷ (1 kΩ + 2 kΩ) × 12 V", "     = 8 V", "Vab2 = R1 ÷ (R1 + R2) × V2",
        "     = 2 V", "    = 8 V + 2 V", "    = 10 V",
        "Currents are electron flow, from - to + outside a source.",
        "I = (V1 - V2) ÷ (R1 + R2) = 2 mA, electrons", "  flow from V2 through R2, a and R1 to V1",
        "P(R1) = I²R = 4 mW taken", "P(V1) = 24 mW delivered", "P(V2) = -12 mW delivered"}) {
    EXPECT_TRUE(HasLine(w, line)) << line;
  }
  EXPECT_EQ(ExpectFitsAndCloses(w), 8);  // three parts, KCL at s1, a and s2, KVL, power
  const WorkedSolution conventional =
      WorkSuperposition(h.problems.superposition, CurrentConvention::kConventional);
  EXPECT_TRUE(HasLine(conventional, "  flow from V1 through R1, a and R2 to V2"));
  EXPECT_TRUE(
      HasLine(conventional, "Currents are conventional current, from + to - outside a source."));
}

TEST(WorkedSuperposition, FailedPartsGiveTheirReasonsAndNoEngineChecks) {
  SuperpositionProblem m;
  m.v1 = 5;
  m.v2 = 5;
  m.r1 = 100;
  m.r2 = -100;
  SolveSuperpositionBare(m);
  const WorkedSolution w = WorkSuperposition(m, CurrentConvention::kElectronFlow);
  EXPECT_TRUE(HasLine(w, "     = ---: R1 + R2 = 0 shorts V1 against V2, so Vab1 has no value"));
  EXPECT_TRUE(HasLine(w, "    = ---: Vab = Vab1 + Vab2 needs both parts"));
  EXPECT_EQ(ExpectFitsAndCloses(w), 0);
}

TEST(WorkedConversions, TextbookExamplesWithBackConversionAndTerminals) {
  ConversionProblem toWye;
  toWye.inputs = {10, 20, 30};
  toWye.texts = {"10", "20", "30"};
  SolveDeltaToWyeBare(toWye);
  const WorkedSolution w = WorkDeltaToWye(toWye, CurrentConvention::kElectronFlow);
  for (const char* line :
       {"R12 = 10 Ω   (typed 10)", "Req = R12 + R13 + R23", "    = 60 Ω", "R1 = R12 × R13 ÷ Req",
        "   = 10 Ω × 20 Ω ÷ 60 Ω", "   = 3.333 Ω", "R3 = R13 × R23 ÷ Req", "   = 10 Ω"}) {
    EXPECT_TRUE(HasLine(w, line)) << line;
  }
  EXPECT_EQ(ExpectFitsAndCloses(w), 6);  // three back-converted inputs, three terminal pairs

  ConversionProblem toDelta;
  toDelta.inputs = {1000, 2000, 3000};
  SolveWyeToDeltaBare(toDelta);
  const WorkedSolution d = WorkWyeToDelta(toDelta, CurrentConvention::kConventional);
  for (const char* line : {"    = 11 MΩ²", "R12 = Req ÷ R3", "    = 11 MΩ² ÷ 3 kΩ",
                           "    = 3.667 kΩ", "R23 = Req ÷ R1"}) {
    EXPECT_TRUE(HasLine(d, line)) << line;
  }
  EXPECT_EQ(ExpectFitsAndCloses(d), 6);
}

TEST(WorkedConversions, ZeroArmSaysWhichDeltaItOpens) {
  ConversionProblem v;
  v.inputs = {0, 2, 3};
  SolveWyeToDeltaBare(v);
  const WorkedSolution w = WorkWyeToDelta(v, CurrentConvention::kElectronFlow);
  EXPECT_TRUE(HasLine(w, "    = open: a zero arm R1 makes R23 an open circuit"));
  ExpectFitsAndCloses(w);
}

// Every check of every worked solution closes, whatever the inputs.
TEST(WorkedSolutions, EveryCheckClosesOverRandomInputs) {
  for (std::uint64_t seed : EntrySeeds(200)) {
    std::mt19937_64 rng(seed);
    SCOPED_TRACE("ORVEX_SEED=" + std::to_string(seed));
    SuperpositionProblem m;
    m.v1 = RandomValue(rng, FieldKind::kSource, true, 600).value;
    m.v2 = RandomValue(rng, FieldKind::kSource, true, 600).value;
    m.r1 = RandomValue(rng, FieldKind::kResistance, true).value;
    m.r2 = RandomValue(rng, FieldKind::kResistance, true).value;
    SolveSuperpositionBare(m);
    ExpectFitsAndCloses(WorkSuperposition(m, CurrentConvention::kElectronFlow));
    for (bool toWye : {true, false}) {
      ConversionProblem v;
      for (float& r : v.inputs) r = RandomValue(rng, FieldKind::kResistance, true).value;
      if (toWye) {
        SolveDeltaToWyeBare(v);
        ExpectFitsAndCloses(WorkDeltaToWye(v, CurrentConvention::kElectronFlow));
      } else {
        SolveWyeToDeltaBare(v);
        ExpectFitsAndCloses(WorkWyeToDelta(v, CurrentConvention::kElectronFlow));
      }
    }
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace orvex::testing
