#pragma once
// What one direction of the wye-delta conversion keeps for the whole run: the three
// resistances typed (text and ohms), the three it computed, and the intermediate of its
// formulas. All in ohms.

#include <array>
#include <string>

namespace orvex {

struct ConversionProblem {
  // Inputs.
  std::array<std::string, 3> texts;
  std::array<float, 3> inputs{};

  // Results.
  std::array<float, 3> results{};
  float req = 0;
};

}  // namespace orvex
