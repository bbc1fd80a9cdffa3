#pragma once
// Every problem's values, kept for the whole run: what each screen was given and computed.

#include "problems/BridgeProblem.h"
#include "problems/ConversionProblem.h"
#include "problems/MillmanProblem.h"
#include "problems/SuperpositionProblem.h"
#include "problems/TheveninNortonProblem.h"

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
