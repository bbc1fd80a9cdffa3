#pragma once
// Why a result has no value in this pass. A formula line that fails, and every line that
// needs its result, is marked instead of keeping a number of an earlier pass: the screen
// shows the marker in the result's slot, the worked solution gives the reason.

#include <string>

#include "problems/Formula.h"

namespace orvex {

// The words a slot shows instead of a number (the screen's marker texts).
inline constexpr const char* kOpenWord = "open";
inline constexpr const char* kNoValueWord = "---";

struct StepFailure {
  std::string marker;  // the word shown in the result's slot; empty when computed
  std::string reason;  // which quantity failed and why, in words
  bool Failed() const { return !marker.empty(); }
};

}  // namespace orvex
