#pragma once
// Every problem's values, kept for the whole run: what each screen was given and computed.

#include "solvers/BridgeProblem.h"
#include "solvers/ConversionProblem.h"
#include "solvers/MillmanProblem.h"
#include "solvers/SuperpositionProblem.h"
#include "solvers/TheveninNortonProblem.h"

namespace orvex {

struct Problems {
  TheveninNortonProblem theveninNorton;
  ConversionProblem deltaToWye;
  ConversionProblem wyeToDelta;
  BridgeProblem bridge;
  MillmanProblem millman;
  SuperpositionProblem superposition;
};

}  // namespace orvex
