/*
 * Gives each error code its message text, which a caught RuntimeError reports through what(), and
 * throws error 5 for callers that need an illegal function call.
 */
#include "core/RuntimeError.h"

namespace orvex {
namespace {
const char* Describe(ErrorCode code) {
  switch (code) {
    case ErrorCode::kIllegalFunctionCall:
      return "Illegal function call";
    case ErrorCode::kOverflow:
      return "Overflow";
    case ErrorCode::kDivisionByZero:
      return "Division by zero";
  }
  return "Run-time error";
}
}  // namespace

RuntimeError::RuntimeError(ErrorCode code) : std::runtime_error(Describe(code)), code_(code) {}

void RaiseIllegalFunctionCall() {
  throw RuntimeError(ErrorCode::kIllegalFunctionCall);
}

}  // namespace orvex
