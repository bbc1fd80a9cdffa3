#pragma once
// How a problem's computation runs its formula lines. Each line is computed with checked
// arithmetic and stored rounded to single precision; the caller decides what a failed line
// does. The screens run each line as one step of their error trap (the target keeps its
// previous value and the error line is shown); a caller without a screen can run the lines
// bare or note which ones failed.

#include <functional>
#include <string>

#include "core/MarkerWords.h"
#include "core/Real.h"

namespace orvex {

using FormulaLine = std::function<Real()>;
using FormulaStep = std::function<void(float& target, const FormulaLine& line)>;

// Runs each line with nothing to show: a line that fails leaves its target as it was.
FormulaStep BareFormula();

// Runs `line` through `formula` and tells whether it stored a value.
bool RunFormula(const FormulaStep& formula, float& target, const FormulaLine& line);

// Why a result has no value in this pass: the word shown in its slot instead of a number
// ("short", "---") and the reason in words ("R3 + R4 = 0 shorts the source"). Both are empty
// for a result that was computed.
struct Failure {
  std::string marker;
  std::string reason;
  bool Failed() const { return !marker.empty(); }
};

// Runs a result's line into `target` unless one of its inputs failed in this pass: then the
// result takes that `inherited` failure and the line is not run. A line that fails takes
// `named` when that is given, else the arithmetic failure. `failure` is the result's mark.
void RunResult(const FormulaStep& formula, float& target, Failure& failure,
               const Failure& inherited, const Failure& named, const FormulaLine& line);

// The reason given for a line that failed on its arithmetic alone (a value beyond single
// precision, say) rather than on a condition the problem names.
Failure ArithmeticFailure();

}  // namespace orvex
