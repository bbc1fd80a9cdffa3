#pragma once
// Run-time errors: the faults that the program's error trap catches and reports.

#include <stdexcept>

namespace orvex {

// Error numbers of the faults the program can raise.
enum class ErrorCode { kIllegalFunctionCall = 5, kOverflow = 6, kDivisionByZero = 11 };

class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(ErrorCode code);
  ErrorCode code() const { return code_; }

 private:
  ErrorCode code_;
};

[[noreturn]] void RaiseIllegalFunctionCall();

}  // namespace orvex
