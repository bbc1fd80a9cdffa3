#pragma once
// How a problem's computation runs its formula lines. Each line is computed with checked
// arithmetic and stored rounded to single precision; the caller decides what a failed line
// does. The screens run each line as one step of their error trap (the target keeps its
// previous value and the error line is shown); a caller without a screen can run the lines
// bare or note which ones failed.

#include <functional>

#include "core/Real.h"

namespace orvex {

using FormulaLine = std::function<Real()>;
using FormulaStep = std::function<void(float& target, const FormulaLine& line)>;

}  // namespace orvex
