// The worked solutions of superposition and the conversions: their numbers against the
// screen's and the engine's, and every check closing over random inputs.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "Harness.h"
#include "WorkedLines.h"
#include "core/Cp437.h"
#include "problems/BridgeProblem.h"
#include "problems/ConversionProblem.h"
#include "problems/MillmanProblem.h"
#include "problems/SuperpositionProblem.h"
#include "problems/TheveninNortonProblem.h"
#include "solvers/PropertyInputs.h"
#include "solvers/SolverScenario.h"

namespace orvex::testing {
namespace {

// Types "5 " and the entries 12, 6, 1k and 2k on the superposition picture, then compares the
// worked text with the page's own answer. Traced: Vab1 = 2k÷3k∙12 = 8 V and Vab2 = 1k÷3k∙6 = 2 V,
// so their sum gives "  10.00V". I = (12-6)÷3k = 2 mA, so P(R1) = (2 mA)²∙1k = 4 mW. V1 gives 12∙2
// mA = 24 mW, and V2 takes 6∙2 mA, shown as -12 mW.
TEST(WorkedSuperposition, TextbookExampleFromTheScreen) {
  Harness h;
  InstallPicture(h.machine, page::kSuperposition, kPictureCell);
  h.machine.keyboard.Type("5 " + Entries({"12", "6", "1k", "2k"}));
  h.Run();
  // The screen's answer is asserted first, so the worked lines are only compared once the page
  // itself has produced the expected sum.
  ASSERT_EQ(h.Text(16, 56, 8), "  10.00V");
  const WorkedSolution w =
      WorkSuperposition(h.problems.superposition, CurrentConvention::kElectronFlow);
  for (const char* line :
       {"V1 = 12.00 V (typed \"12\")", "R2 = 2.000 kΩ (typed \"2k\")", "Vab1 = R2÷(R1+R2)∙V1",
        "    = 2.000 kΩ÷(1.000 kΩ+2.000 kΩ)∙12.00 V", "    = 8.000 V", "Vab2 = R1÷(R1+R2)∙V2",
        "    = 2.000 V", "    = 8.000 V + 2.000 V", "    = 10.00 V",
        "Currents are electron flow: from - to + outside a source.",
        "I = (V1-V2)÷(R1+R2) = 2.000 mA, electrons", "  flow from V2 through R2, a and R1 to V1",
        "P(R1) = I²∙R = (2.000 mA)²∙1.000 kΩ = 4.000 mW", "V1 delivers V∙I = 24.00 mW",
        "V2 delivers V∙I = -12.00 mW"}) {
    EXPECT_TRUE(HasLine(w, line)) << line;
  }
  EXPECT_EQ(ExpectFitsAndCloses(w), 9);  // three parts, KCL at b, s1, a and s2, KVL, power
  // The same solved problem, worked in the other convention, reverses the stated path of the
  // current and changes the convention sentence.
  const WorkedSolution conventional =
      WorkSuperposition(h.problems.superposition, CurrentConvention::kConventional);
  EXPECT_TRUE(HasLine(conventional, "  flow from V1 through R1, a and R2 to V2"));
  EXPECT_TRUE(HasLine(conventional, "Currents are conventional: from + to - outside a source."));
}

// R2 = -R1 makes R1 + R2 = 0, which both parts of the superposition divide by. The problem is
// solved before it is worked, as in every helper below.
WorkedSolution SuperpositionWithR1AgainstR2() {
  SuperpositionProblem m;
  m.v1 = 5;
  m.v2 = 5;
  m.r1 = 100;
  m.r2 = -100;
  SolveSuperpositionBare(m);
  return WorkSuperposition(m, CurrentConvention::kElectronFlow);
}

TEST(WorkedSuperposition, FailedPartsGiveTheirReasonsAndNoEngineChecks) {
  const WorkedSolution w = SuperpositionWithR1AgainstR2();
  EXPECT_TRUE(
      HasLine(w, "    not computed: R1 + R2 = 0 shorts V1 against V2, so Vab1 has no value"));
  EXPECT_TRUE(HasLine(w, "    not computed: Vab = Vab1 + Vab2 needs both parts"));
  // With both parts failed, no check is expected to close, so the count reported is 0.
  EXPECT_EQ(ExpectFitsAndCloses(w), 0);
}

// Delta to wye, traced: Req = 10+20+30 = 60 Ω, R1 = 10∙20÷60 = 3.333 Ω and R3 = 20∙30÷60 = 10 Ω.
// The typed texts are set so that the input lines can quote them.
TEST(WorkedConversions, TextbookExamplesWithBackConversionAndTerminals) {
  ConversionProblem toWye;
  toWye.inputs = {10, 20, 30};
  toWye.texts = {"10", "20", "30"};
  SolveDeltaToWyeBare(toWye);
  const WorkedSolution w = WorkDeltaToWye(toWye, CurrentConvention::kElectronFlow);
  for (const char* line : {"R12 = 10.00 Ω (typed \"10\")", "Req = R12 + R13 + R23", "    = 60.00 Ω",
                           "R1 = R12∙R13÷Req", "    = 10.00 Ω∙20.00 Ω÷60.00 Ω", "    = 3.333 Ω",
                           "R3 = R13∙R23÷Req", "    = 10.00 Ω"}) {
    EXPECT_TRUE(HasLine(w, line)) << line;
  }
  EXPECT_EQ(ExpectFitsAndCloses(w), 6);  // three back-converted inputs, three terminal pairs

  // No texts are set here. Going on from the Req below, R12 = 11e6 Ω² ÷ 3000 Ω = 3667 Ω, which is
  // shown as 3.667 kΩ.
  ConversionProblem toDelta;
  toDelta.inputs = {1000, 2000, 3000};
  SolveWyeToDeltaBare(toDelta);
  const WorkedSolution d = WorkWyeToDelta(toDelta, CurrentConvention::kConventional);
  // Req = 11e6 Ω², which is 11 (kΩ)².
  for (const char* line : {"    = 11.00 kΩ²", "R12 = Req÷R3", "    = 11.00 kΩ²÷3.000 kΩ",
                           "    = 3.667 kΩ", "R23 = Req÷R1"}) {
    EXPECT_TRUE(HasLine(d, line)) << line;
  }
  EXPECT_EQ(ExpectFitsAndCloses(d), 6);
}

// A zero first arm leaves R23 with no value. Only the fit and the closing of what remains are
// checked; the returned count is ignored.
TEST(WorkedConversions, ZeroArmSaysWhichDeltaItOpens) {
  ConversionProblem v;
  v.inputs = {0, 2, 3};
  SolveWyeToDeltaBare(v);
  const WorkedSolution w = WorkWyeToDelta(v, CurrentConvention::kElectronFlow);
  EXPECT_TRUE(HasLine(w, "    not computed: a zero arm R1 makes R23 an open circuit"));
  ExpectFitsAndCloses(w);
}

// The line that follows the first line whose whole text is `text`; empty when there is none.
std::string LineAfter(const WorkedSolution& w, const std::string& text) {
  // Whole texts are compared, so a line must match exactly, indentation included.
  const auto at = std::find_if(w.lines.begin(), w.lines.end(),
                               [&](const WorkedLine& line) { return line.text == text; });
  // No match and a match on the last line both give an empty string. No expected reason equals it,
  // so the case fails instead of reading past the end.
  if (at == w.lines.end() || at + 1 == w.lines.end()) return "";
  return (at + 1)->text;
}

// Aiding polarity with R2 = -R1 shorts R1 against R2, so Rth and Vth fail, and every formula built
// on them fails after them.
WorkedSolution TheveninWithR1AgainstR2() {
  TheveninNortonProblem v;
  v.polarity = Polarity::kAidingPlusMinus;
  v.r1 = 100;
  v.r2 = -100;
  v.r3 = 50;
  v.v1 = 10;
  v.v2 = 5;
  SolveTheveninNortonBare(v);
  return WorkTheveninNorton(v, CurrentConvention::kElectronFlow);
}

// The third and fourth arms are zero, so R3 + R4 = 0, and every bridge case below gives that same
// reason.
WorkedSolution BridgeWithR3AgainstR4() {
  BridgeProblem b;
  b.vs = 12;
  b.r = {1000, 2000, 0, 0, 500};
  SolveBridgeBare(b);
  return WorkBridge(b, CurrentConvention::kElectronFlow);
}

// R1 = 0 makes 1÷R1 infinite, so Vxy = N÷G has no value and I3, which needs Vxy, fails too.
WorkedSolution MillmanWithZeroR1() {
  MillmanProblem m;
  m.v = {12, 0, 0};
  m.r = {0, 100, 100};
  SolveMillmanBare(m);
  return WorkMillman(m, CurrentConvention::kElectronFlow);
}

// Three arms of 1e30 give Req = 3e60 Ω², far past the largest float. The case below expects R12 to
// report that Req has no value.
WorkedSolution WyeWithReqTooLarge() {
  ConversionProblem v;
  v.inputs = {1e30f, 1e30f, 1e30f};
  SolveWyeToDeltaBare(v);
  return WorkWyeToDelta(v, CurrentConvention::kElectronFlow);
}

// A formula one of whose inputs has no value has no numbers to put in: the reason follows
// its symbolic line directly, with no made-up number between them.
TEST(WorkedSolutions, AFormulaWhoseInputHasNoValueGoesStraightToTheReason) {
  const WorkedSolution thevenin = TheveninWithR1AgainstR2();
  const WorkedSolution bridge = BridgeWithR3AgainstR4();
  const WorkedSolution millman = MillmanWithZeroR1();
  const WorkedSolution superposition = SuperpositionWithR1AgainstR2();
  const WorkedSolution wye = WyeWithReqTooLarge();
  // Case holds references to the five solutions above, which live until the end of the test.
  struct Case {
    const WorkedSolution& worked;
    std::string symbolic;
    std::string reason;
  };
  const Case cases[] = {
      {thevenin, "Vab = R3÷(R3+Rth)∙Vth", "Vab needs Vth, which could not be computed"},
      {thevenin, "Rn = Rth", "R1 + R2 = 0: R1 and R2 short each other"},
      {thevenin, "IR3 = Rn÷(Rn+R3)∙In", "IR3 needs Rth, which could not be computed"},
      {bridge, "Vab = Va - Vb, the open-circuit voltage R5 sees", "R3 + R4 = 0 shorts the source"},
      {bridge, "Rth + R5 = R34 + R12 + R5", "R3 + R4 = 0 shorts the source"},
      {bridge, "IR5 = │Vab│÷(Rth+R5)", "R3 + R4 = 0 shorts the source"},
      {millman, "Vxy = N÷G", "R1 = 0 makes 1÷R1 infinite"},
      {millman, "I3 = (Vxy-V3)÷R3", "I3 needs Vxy, which could not be computed"},
      {superposition, "Vab = Vab1 + Vab2", "Vab = Vab1 + Vab2 needs both parts"},
      {wye, "R12 = Req÷R3", "R12 needs Req"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineAfter(c.worked, c.symbolic), "    not computed: " + c.reason) << c.symbolic;
  }
  // A formula that failed on its own inputs still shows them.
  EXPECT_EQ(LineAfter(thevenin, "Rth = R1÷(R1+R2)∙R2"),
            "    = 100.0 Ω÷(100.0 Ω+(-100.0 Ω))∙(-100.0 Ω)");
}

// Every check of every worked solution closes, whatever the inputs, in either convention.
TEST(WorkedSolutions, EveryCheckClosesOverRandomInputs) {
  // The loop runs two hundred seeds. The trace names the seed of any failure, and the convention
  // is taken from the seed so that the runs cover both.
  for (std::uint64_t seed : EntrySeeds(200)) {
    std::mt19937_64 rng(seed);
    SCOPED_TRACE("ORVEX_SEED=" + std::to_string(seed));
    const CurrentConvention convention = ConventionOf(seed);
    SuperpositionProblem m;
    m.v1 = RandomValue(rng, FieldKind::kSource, true, 600).value;
    m.v2 = RandomValue(rng, FieldKind::kSource, true, 600).value;
    m.r1 = RandomValue(rng, FieldKind::kResistance, true).value;
    m.r2 = RandomValue(rng, FieldKind::kResistance, true).value;
    SolveSuperpositionBare(m);
    ExpectFitsAndCloses(WorkSuperposition(m, convention));
    for (bool toWye : {true, false}) {
      ConversionProblem v;
      // Each conversion draws three fresh arms from the same stream, so the inputs for one seed
      // depend on the order of all the draws above.
      for (float& r : v.inputs) r = RandomValue(rng, FieldKind::kResistance, true).value;
      if (toWye) {
        SolveDeltaToWyeBare(v);
        ExpectFitsAndCloses(WorkDeltaToWye(v, convention));
      } else {
        SolveWyeToDeltaBare(v);
        ExpectFitsAndCloses(WorkWyeToDelta(v, convention));
      }
    }
    // Stops at the first seed with a failure, which keeps the output to one traced case.
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace orvex::testing
