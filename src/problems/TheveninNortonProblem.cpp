#include "problems/TheveninNortonProblem.h"

#include <cmath>

namespace orvex {
namespace {

// The largest whole number not above x.
Real Int(Real x) {
  return Real(std::floor(x.value()));
}

// x rounded to 7 decimal places.
void RoundTo7Places(float& x, const FormulaStep& formula) {
  constexpr float kScale = 10000000.0f;
  constexpr float kHalf = 0.5f;
  formula(x, [&] { return Int(Real(x) * kScale + kHalf) / kScale; });
}

// The current through the branch of source `ownV` and resistor `ownR`, with the other
// source's contribution brought in through the load: four lines, then the rounding.
void BranchCurrent(TheveninNortonProblem& v, const FormulaStep& formula, bool opposing,
                   const float& ownR, const float& ownV, const float& otherR, const float& otherV,
                   float& current) {
  formula(v.t, [&] { return Real(v.r3) / (Real(otherR) + v.r3) * otherV; });
  formula(v.u, [&] { return opposing ? Abs(Real(ownV) - v.t) : Abs(Real(ownV) + v.t); });
  formula(v.rp, [&] { return Real(otherR) * v.r3 / (Real(otherR) + v.r3); });
  formula(current, [&] { return Real(v.u) / (Real(v.rp) + ownR); });
  RoundTo7Places(current, formula);
}

// The open-circuit voltage at the load, R1 parallel R2, and the load current.
void LoadCurrent(TheveninNortonProblem& v, const FormulaStep& formula, bool opposing) {
  formula(v.t, [&] {
    Real sources = opposing ? Abs(Real(v.v1) - v.v2) : Real(v.v1) + v.v2;
    return Real(v.r1) / (Real(v.r1) + v.r2) * sources;
  });
  formula(v.vth, [&] {
    if (opposing && v.v2 > v.v1) return Real(v.v1) + v.t;
    return Abs(Real(v.v1) - v.t);
  });
  formula(v.rth, [&] { return Real(v.r1) * v.r2 / (Real(v.r1) + v.r2); });
  formula(v.i3, [&] { return Real(v.vth) / (Real(v.rth) + v.r3); });
  RoundTo7Places(v.i3, formula);
}

}  // namespace

void SolveBranchCurrents(TheveninNortonProblem& v, const FormulaStep& formula) {
  const bool opposing = IsOpposing(v.polarity);
  BranchCurrent(v, formula, opposing, v.r1, v.v1, v.r2, v.v2, v.i1);
  BranchCurrent(v, formula, opposing, v.r2, v.v2, v.r1, v.v1, v.i2);
  LoadCurrent(v, formula, opposing);
}

void SolveNortonCurrent(TheveninNortonProblem& v, const FormulaStep& formula) {
  formula(v.in, [&] { return Real(v.vth) / v.rth; });
}

void SolveLoadVoltage(TheveninNortonProblem& v, const FormulaStep& formula) {
  formula(v.vr3, [&] { return Real(v.i3) * v.r3; });
}

void SolveNortonLoadCurrent(TheveninNortonProblem& v, const FormulaStep& formula) {
  formula(v.ir3, [&] { return Real(v.vr3) / v.r3; });
}

}  // namespace orvex
