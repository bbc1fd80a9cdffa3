#pragma once
// A problem's values as its screen shows them, for renderings without a screen: the command
// line prints each as "label = text" with the screen's own number texts, or as exact values
// in JSON.

#include <string>
#include <vector>

namespace orvex {

enum class Quantity { kVoltage, kCurrent, kResistance };

struct ReportValue {
  std::string label;  // the screen's label: "Vab", "IR5", "R1"
  double value = 0;   // in base units (V, A, Ω): the value the screen shows
  Quantity quantity = Quantity::kVoltage;
  std::string failure;  // empty when computed; otherwise the words shown in its place
};

struct ProblemReport {
  std::vector<ReportValue> inputs;   // as used
  std::vector<ReportValue> results;  // in the screen's order
};

}  // namespace orvex
