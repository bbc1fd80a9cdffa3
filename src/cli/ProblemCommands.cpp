/*
 * Defines the six problem commands. Each one pairs an argument table, in the order of the screen's
 * fields, with a solve function. That function copies the checked values into its problem's
 * fields, runs the problem's bare solver, and returns the report together with the failure
 * reasons. The problem object is held by a shared_ptr that the work and netlist lambdas capture,
 * so it outlives the call, and the worked solution or netlist can be built later from the solved
 * state. The Reasons helpers collect the words of the failed steps in the order they are given.
 */
#include "cli/ProblemCommands.h"

#include <array>
#include <memory>

#include "problems/BridgeProblem.h"
#include "problems/ConversionProblem.h"
#include "problems/Limits.h"
#include "problems/MillmanProblem.h"
#include "problems/SuperpositionProblem.h"
#include "problems/TheveninNortonProblem.h"

namespace orvex::cli {
namespace {

using enum ArgumentKind;

// The reasons of the steps that failed, in the order they were computed.
template <class Failure>
std::vector<std::string> Reasons(std::initializer_list<const Failure*> failures) {
  // Each pointer is dereferenced, so none may be null; a step counts when its Failed() says so,
  // and its reason is copied.
  std::vector<std::string> reasons;
  for (const Failure* failure : failures) {
    if (failure->Failed()) reasons.push_back(failure->reason);
  }
  return reasons;
}

template <class Failure, std::size_t kCount>
std::vector<std::string> Reasons(const std::array<Failure, kCount>& failures) {
  // The array form keeps the array's order, one entry per step.
  std::vector<std::string> reasons;
  for (const Failure& failure : failures) {
    if (failure.Failed()) reasons.push_back(failure.reason);
  }
  return reasons;
}

// ---- Thevenin-Norton ------------------------------------------------------------------

constexpr ProblemArgument kTheveninArguments[] = {
    {"CASE", kCase, "how V1 and V2 stand: 1 aiding +-, 2 aiding -+, 3 opposing --, 4 opposing ++"},
    {"R1", kResistance, "the resistor in series with V1, ohms"},
    {"R2", kResistance, "the resistor in series with V2, ohms"},
    {"R3", kResistance, "the load resistor, ohms"},
    {"V1", kSource, "source voltage V1, volts (at most 600)", kMaxSourceVolts},
    {"V2", kSource, "source voltage V2, volts (at most 600)", kMaxSourceVolts},
};

// given[0] is the case and given[1] to given[5] are R1, R2, R3, V1 and V2, as in
// kTheveninArguments; CheckCase guarantees the cast sees 1 to 4.
SolvedProblem SolveTheveninCommand(const std::vector<GivenValue>& given) {
  auto v = std::make_shared<TheveninNortonProblem>();
  v->polarity = static_cast<Polarity>(given[0].value);
  // Parallel pointer arrays map each given value onto its text and value fields, so text i and
  // value i come from the same argument.
  std::string* texts[] = {&v->r1Text, &v->r2Text, &v->r3Text, &v->v1Text, &v->v2Text};
  float* values[] = {&v->r1, &v->r2, &v->r3, &v->v1, &v->v2};
  for (std::size_t i = 0; i < 5; ++i) {
    *texts[i] = given[i + 1].text;
    *values[i] = given[i + 1].value;
  }
  SolveTheveninNortonBare(*v);
  std::vector<std::string> reasons;
  // This problem keeps its failures as strings; empty ones mark steps that did not fail and are
  // skipped.
  for (const std::string& reason : v->failure) {
    if (!reason.empty()) reasons.push_back(reason);
  }
  // Both lambdas capture v by shared_ptr, which keeps the solved problem alive after this function
  // returns.
  return {ReportTheveninNorton(*v), reasons,
          [v](CurrentConvention convention) { return WorkTheveninNorton(*v, convention); },
          [v] { return TheveninNortonNetlist(*v); }};
}

// ---- Bridge -------------------------------------------------------------------------

constexpr ProblemArgument kBridgeArguments[] = {
    {"VS", kSource, "the source voltage, volts (at most 600)", kMaxSourceVolts},
    {"R1", kResistance, "the upper resistor of the b divider, ohms"},
    {"R2", kResistance, "the lower resistor of the b divider, ohms"},
    {"R3", kResistance, "the upper resistor of the a divider, ohms"},
    {"R4", kResistance, "the lower resistor of the a divider, ohms"},
    {"R5", kResistance, "the resistor joining a and b, ohms"},
};

// given[0] is VS and the resistors follow in kBridgeArguments order; the loop runs over v->r's
// size, so the table must list that many resistors after VS.
SolvedProblem SolveBridgeCommand(const std::vector<GivenValue>& given) {
  auto v = std::make_shared<BridgeProblem>();
  v->vsText = given[0].text;
  v->vs = given[0].value;
  for (std::size_t i = 0; i < v->r.size(); ++i) {
    v->texts[i] = given[i + 1].text;
    v->r[i] = given[i + 1].value;
  }
  SolveBridgeBare(*v);
  return {ReportBridge(*v), Reasons(v->failure),
          [v](CurrentConvention convention) { return WorkBridge(*v, convention); },
          [v] { return BridgeNetlist(*v); }};
}

// ---- Millman ------------------------------------------------------------------------

constexpr ProblemArgument kMillmanArguments[] = {
    {"V1", kSource, "the source of branch 1, + towards x, volts"},
    {"V2", kSource, "the source of branch 2, volts"},
    {"V3", kSource, "the source of branch 3, volts"},
    {"R1", kResistance, "the resistance of branch 1, ohms"},
    {"R2", kResistance, "the resistance of branch 2, ohms"},
    {"R3", kResistance, "the resistance of branch 3, ohms"},
};

// The table lists the sources before the resistances, so branch i takes given[i] and given[i +
// kMillmanBranches]: with three branches, i = 1 takes V2 from given[1] and R2 from given[4].
SolvedProblem SolveMillmanCommand(const std::vector<GivenValue>& given) {
  auto m = std::make_shared<MillmanProblem>();
  for (std::size_t i = 0; i < kMillmanBranches; ++i) {
    m->vTexts[i] = given[i].text;
    m->v[i] = given[i].value;
    m->rTexts[i] = given[i + kMillmanBranches].text;
    m->r[i] = given[i + kMillmanBranches].value;
  }
  SolveMillmanBare(*m);
  return {ReportMillman(*m), Reasons(m->failure),
          [m](CurrentConvention convention) { return WorkMillman(*m, convention); },
          [m] { return MillmanNetlist(*m); }};
}

// ---- Superposition -------------------------------------------------------------------

constexpr ProblemArgument kSuperpositionArguments[] = {
    {"V1", kSource, "source voltage No. 1, volts (at most 600)", kMaxSourceVolts},
    {"V2", kSource, "source voltage No. 2, volts (at most 600)", kMaxSourceVolts},
    {"R1", kResistance, "resistor No. 1, in series with V1, ohms"},
    {"R2", kResistance, "resistor No. 2, in series with V2, ohms"},
};

SolvedProblem SolveSuperpositionCommand(const std::vector<GivenValue>& given) {
  auto m = std::make_shared<SuperpositionProblem>();
  m->v1Text = given[0].text;
  m->v1 = given[0].value;
  m->v2Text = given[1].text;
  m->v2 = given[1].value;
  m->r1Text = given[2].text;
  m->r1 = given[2].value;
  m->r2Text = given[3].text;
  m->r2 = given[3].value;
  SolveSuperpositionBare(*m);
  // Only the three superposition results are checked, in the order vab1, vab2, vab.
  return {ReportSuperposition(*m), Reasons({&m->vab1Failure, &m->vab2Failure, &m->vabFailure}),
          [m](CurrentConvention convention) { return WorkSuperposition(*m, convention); },
          [m] { return SuperpositionNetlist(*m); }};
}

// ---- The two conversions -------------------------------------------------------------

constexpr ProblemArgument kDeltaArguments[] = {
    {"R12", kResistance, "the delta resistor between terminals 1 and 2, ohms"},
    {"R13", kResistance, "the delta resistor between terminals 1 and 3, ohms"},
    {"R23", kResistance, "the delta resistor between terminals 2 and 3, ohms"},
};

constexpr ProblemArgument kWyeArguments[] = {
    {"R1", kResistance, "the wye arm from terminal 1 to the centre, ohms"},
    {"R2", kResistance, "the wye arm from terminal 2 to the centre, ohms"},
    {"R3", kResistance, "the wye arm from terminal 3 to the centre, ohms"},
};

// Both conversions load their values here; the loop reads as many values as inputs holds, and each
// three-argument table supplies that many.
std::shared_ptr<ConversionProblem> Conversion(const std::vector<GivenValue>& given) {
  auto v = std::make_shared<ConversionProblem>();
  for (std::size_t i = 0; i < v->inputs.size(); ++i) {
    v->texts[i] = given[i].text;
    v->inputs[i] = given[i].value;
  }
  return v;
}

std::vector<std::string> ConversionReasons(const ConversionProblem& v) {
  // The equivalent resistance's failure comes first, then each of the three converted resistors'
  // failures.
  return Reasons({&v.reqFailure, &v.failures[0], &v.failures[1], &v.failures[2]});
}

SolvedProblem SolveDeltaWyeCommand(const std::vector<GivenValue>& given) {
  auto v = Conversion(given);
  // The same loaded problem is solved in the delta-to-wye direction; SolveWyeDeltaCommand differs
  // only in direction.
  SolveDeltaToWyeBare(*v);
  return {ReportDeltaToWye(*v), ConversionReasons(*v),
          [v](CurrentConvention convention) { return WorkDeltaToWye(*v, convention); },
          [v] { return DeltaToWyeNetlist(*v); }};
}

SolvedProblem SolveWyeDeltaCommand(const std::vector<GivenValue>& given) {
  auto v = Conversion(given);
  SolveWyeToDeltaBare(*v);
  return {ReportWyeToDelta(*v), ConversionReasons(*v),
          [v](CurrentConvention convention) { return WorkWyeToDelta(*v, convention); },
          [v] { return WyeToDeltaNetlist(*v); }};
}

}  // namespace

// constinit makes each command a constant-initialized global, so code running at startup can read
// it; the span takes its length from the argument array, and Read checks against that length.
constinit const ProblemCommand kTheveninCommand = {
    "thevenin", "Thevenin and Norton equivalents of two sources", kTheveninArguments,
    "CASE R1 R2 R3 V1 V2", SolveTheveninCommand};

constinit const ProblemCommand kBridgeCommand = {"bridge", "a bridge circuit: the current in R5",
                                                 kBridgeArguments, "VS R1 R2 R3 R4 R5",
                                                 SolveBridgeCommand};

constinit const ProblemCommand kMillmanCommand = {
    "millman", "three source branches by Millman's theorem", kMillmanArguments, "V1 V2 V3 R1 R2 R3",
    SolveMillmanCommand};

constinit const ProblemCommand kSuperpositionCommand = {
    "superposition", "two sources by superposition", kSuperpositionArguments, "V1 V2 R1 R2",
    SolveSuperpositionCommand};

constinit const ProblemCommand kDeltaWyeCommand = {"delta-wye", "the wye equivalent of a delta",
                                                   kDeltaArguments, "R12 R13 R23",
                                                   SolveDeltaWyeCommand};

constinit const ProblemCommand kWyeDeltaCommand = {"wye-delta", "the delta equivalent of a wye",
                                                   kWyeArguments, "R1 R2 R3", SolveWyeDeltaCommand};

}  // namespace orvex::cli
