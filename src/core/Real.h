#pragma once
// Checked arithmetic for the formulas: a line is computed in double precision and stored
// rounded to single precision. Division by zero, an invalid operation or a value outside
// the single-precision range anywhere in the line is a run-time error.

#include <cfloat>
#include <cmath>

#include "core/RuntimeError.h"

namespace orvex {

class Real {
 public:
  Real(double value) : value_(Checked(value)) {}  // NOLINT: numbers convert implicitly

  double value() const { return value_; }

  friend Real operator+(Real a, Real b) { return Real(a.value_ + b.value_); }
  friend Real operator-(Real a, Real b) { return Real(a.value_ - b.value_); }
  friend Real operator*(Real a, Real b) { return Real(a.value_ * b.value_); }
  friend Real operator/(Real a, Real b) {
    if (b.value_ == 0) throw RuntimeError(ErrorCode::kDivisionByZero);
    return Real(a.value_ / b.value_);
  }
  friend Real operator-(Real a) { return Real(-a.value_); }
  friend Real Abs(Real a) { return Real(std::fabs(a.value_)); }
  friend bool operator<(Real a, Real b) { return a.value_ < b.value_; }
  friend bool operator>(Real a, Real b) { return a.value_ > b.value_; }

 private:
  static double Checked(double value) {
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) {
      throw RuntimeError(ErrorCode::kOverflow);
    }
    return value;
  }
  double value_;
};

// The value rounded to single precision; a value that rounds outside the range overflows.
inline float ToSingle(Real r) {
  float single = static_cast<float>(r.value());
  if (!std::isfinite(single)) throw RuntimeError(ErrorCode::kOverflow);
  return single;
}

}  // namespace orvex
