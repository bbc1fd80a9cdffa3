#pragma once
// Formula lines run without a screen: a line that fails (division by zero, overflow) leaves
// its target as it was, and the computation goes on with the next line.

#include "problems/Formula.h"

namespace orvex {

FormulaStep BareFormula();

}  // namespace orvex
