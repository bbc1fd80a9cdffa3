#include "problems/TheveninNortonProblem.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "circuit/TextbookCircuits.h"
#include "core/Real.h"
#include "problems/Formula.h"

namespace orvex {
namespace {

using R = TheveninResult;

constexpr std::array<const char*, kTheveninResults> kResultNames = {"I1",  "I2", "I3",  "Vth",
                                                                    "Rth", "In", "Vab", "IR3"};

std::string NameOf(TheveninResult result) {
  return kResultNames[static_cast<std::size_t>(result)];
}

// The voltages of the source nodes over b: each source's value with the sign of its case.
Real SourceNode1(const TheveninNortonProblem& v) {
  return V1PlusTowardsR1(v.polarity) ? Real(v.v1) : -Real(v.v1);
}
Real SourceNode2(const TheveninNortonProblem& v) {
  return V2PlusTowardsR2(v.polarity) ? Real(v.v2) : -Real(v.v2);
}

// A result that could not be computed shows no number, whatever the reason.
Failure NoValue(std::string reason) {
  return {kNoValueMarker, std::move(reason)};
}

// The failure of the first quantity in `needs` that was not computed in this pass, named.
Failure Inherited(const TheveninNortonProblem& v, TheveninResult result,
                  std::initializer_list<TheveninResult> needs) {
  for (TheveninResult need : needs) {
    if (!v.Computed(need)) {
      return NoValue(NameOf(result) + " needs " + NameOf(need) + ", which could not be computed");
    }
  }
  return {};
}

// Runs one line of the chain into its result. When a quantity it needs was not computed in
// this pass the line is not run and the failure names that quantity. A line that fails
// notes `zeroReason` when its divisor is zero and an overflow otherwise.
void RunLine(TheveninNortonProblem& v, const FormulaStep& formula, TheveninResult result,
             std::initializer_list<TheveninResult> needs, double divisor,
             std::string_view zeroReason, const FormulaLine& line) {
  const Failure named =
      NoValue(divisor == 0 ? std::string(zeroReason)
                           : NameOf(result) + " is too large for single precision");
  RunResult(formula, v.Value(result), v.FailureOf(result), Inherited(v, result, needs), named,
            line);
}

// A current below this fraction of the largest branch current is what is left of a
// cancellation in the arithmetic, not a current: it becomes zero, so that no arrow stands
// beside it. Real currents that small cannot show beside the largest one anyway.
constexpr float kCurrentNoise = 1e-9f;

void SnapNoiseToZero(TheveninNortonProblem& v) {
  std::array<float*, 3> currents = {&v.i1, &v.i2, &v.i3};
  float largest = 0;
  for (std::size_t i = 0; i < currents.size(); ++i) {
    if (v.Computed(static_cast<R>(i))) largest = std::max(largest, std::fabs(*currents[i]));
  }
  for (std::size_t i = 0; i < currents.size(); ++i) {
    if (v.Computed(static_cast<R>(i)) && std::fabs(*currents[i]) < kCurrentNoise * largest) {
      *currents[i] = 0;
    }
  }
}

}  // namespace

bool V1PlusTowardsR1(Polarity polarity) {
  return polarity == Polarity::kAidingPlusMinus || polarity == Polarity::kOpposingPlusPlus;
}

bool V2PlusTowardsR2(Polarity polarity) {
  return polarity == Polarity::kAidingMinusPlus || polarity == Polarity::kOpposingPlusPlus;
}

float& TheveninNortonProblem::Value(TheveninResult result) {
  switch (result) {
    case R::kI1:
      return i1;
    case R::kI2:
      return i2;
    case R::kI3:
      return i3;
    case R::kVth:
      return vth;
    case R::kRth:
      return rth;
    case R::kIn:
      return in;
    case R::kVab:
      return vab;
    case R::kIR3:
      return ir3;
  }
  return i1;
}

float TheveninNortonProblem::Value(TheveninResult result) const {
  return const_cast<TheveninNortonProblem&>(*this).Value(result);
}

void SolveBranchCurrents(TheveninNortonProblem& v, const FormulaStep& formula) {
  v.failure.fill({});
  // The node equation of a, solved for each branch current over the common divisor D.
  const bool dComputed = RunFormula(
      formula, v.d, [&] { return Real(v.r1) * v.r2 + Real(v.r2) * v.r3 + Real(v.r3) * v.r1; });
  const double r1 = v.r1, r2 = v.r2;
  const Real s1 = SourceNode1(v), s2 = SourceNode2(v);
  if (dComputed) {
    const char* dReason = "R1∙R2 + R2∙R3 + R3∙R1 = 0: the resistors short the sources";
    RunLine(v, formula, R::kI1, {}, v.d, dReason,
            [&] { return (s1 * (Real(v.r2) + v.r3) - s2 * v.r3) / v.d; });
    RunLine(v, formula, R::kI2, {}, v.d, dReason,
            [&] { return (s2 * (Real(v.r1) + v.r3) - s1 * v.r3) / v.d; });
    RunLine(v, formula, R::kI3, {}, v.d, dReason, [&] { return (s1 * v.r2 + s2 * v.r1) / v.d; });
    SnapNoiseToZero(v);
  } else {
    for (R current : {R::kI1, R::kI2, R::kI3}) {
      v.FailureOf(current) = NoValue("R1∙R2 + R2∙R3 + R3∙R1 is too large for single precision");
    }
  }

  const char* parallelReason = "R1 + R2 = 0: R1 and R2 short each other";
  RunLine(v, formula, R::kVth, {}, r1 + r2, parallelReason,
          [&] { return (s1 * v.r2 + s2 * v.r1) / (Real(v.r1) + v.r2); });
  RunLine(v, formula, R::kRth, {}, r1 + r2, parallelReason,
          [&] { return Real(v.r1) / (Real(v.r1) + v.r2) * v.r2; });
}

void SolveNortonPanel(TheveninNortonProblem& v, const FormulaStep& formula) {
  const Real s1 = SourceNode1(v), s2 = SourceNode2(v);
  const double r1 = v.r1, r2 = v.r2, rth = v.rth, r3 = v.r3;
  RunLine(v, formula, R::kIn, {}, r1 * r2,
          "Rth = 0: a source with no resistance has no Norton equivalent",
          [&] { return s1 / v.r1 + s2 / v.r2; });
  RunLine(v, formula, R::kIR3, {R::kRth, R::kIn}, rth + r3,
          "Rn + R3 = 0: the load shorts the Norton source",
          [&] { return Real(v.rth) / (Real(v.rth) + v.r3) * v.in; });
}

void SolveTheveninPanel(TheveninNortonProblem& v, const FormulaStep& formula) {
  const double rth = v.rth, r3 = v.r3;
  RunLine(v, formula, R::kVab, {R::kVth, R::kRth}, r3 + rth,
          "R3 + Rth = 0: the load shorts the Thevenin source",
          [&] { return Real(v.r3) / (Real(v.r3) + v.rth) * v.vth; });
}

void SolveTheveninNortonBare(TheveninNortonProblem& v) {
  const FormulaStep formula = BareFormula();
  SolveBranchCurrents(v, formula);
  SolveTheveninPanel(v, formula);
  SolveNortonPanel(v, formula);
}

ProblemReport ReportTheveninNorton(const TheveninNortonProblem& v) {
  ProblemReport report;
  report.inputs = {{"R1", v.r1, Quantity::kResistance, ""},
                   {"R2", v.r2, Quantity::kResistance, ""},
                   {"R3", v.r3, Quantity::kResistance, ""},
                   {"V1", v.v1, Quantity::kVoltage, ""},
                   {"V2", v.v2, Quantity::kVoltage, ""}};
  auto result = [&](const char* label, TheveninResult r, Quantity quantity, bool magnitude) {
    const double value = v.Value(r);
    report.results.push_back(
        {label, magnitude ? std::fabs(value) : value, quantity, v.FailureOf(r).marker});
  };
  result("I1", R::kI1, Quantity::kCurrent, true);
  result("I2", R::kI2, Quantity::kCurrent, true);
  result("I3", R::kI3, Quantity::kCurrent, true);
  result("Vth", R::kVth, Quantity::kVoltage, true);
  result("Rth", R::kRth, Quantity::kResistance, false);
  result("Vab", R::kVab, Quantity::kVoltage, true);
  result("In", R::kIn, Quantity::kCurrent, true);
  result("Rn", R::kRth, Quantity::kResistance, false);
  result("IR3", R::kIR3, Quantity::kCurrent, true);
  return report;
}

circuit::Netlist TheveninNortonNetlist(const TheveninNortonProblem& v) {
  return circuit::textbook::TheveninNorton(static_cast<int>(v.polarity), v.r1, v.r2, v.r3, v.v1,
                                           v.v2);
}

}  // namespace orvex
