#pragma once
// A Thevenin-Norton problem with its case and values set, not yet solved.

#include "problems/TheveninNortonProblem.h"

namespace orvex {

inline TheveninNortonProblem TheveninNortonGiven(Polarity polarity, float r1, float r2, float r3,
                                                 float v1, float v2) {
  TheveninNortonProblem v;
  v.polarity = polarity;
  v.r1 = r1;
  v.r2 = r2;
  v.r3 = r3;
  v.v1 = v1;
  v.v2 = v2;
  return v;
}

}  // namespace orvex
