#pragma once
// A factorization of the symmetric conductance matrix, reused for every right-hand side:
// a supernodal Cholesky factorization (CHOLMOD) when the matrix is positive definite, as it
// is for every network of positive resistances; an LU factorization (KLU) otherwise.

#include <memory>
#include <vector>

#include "circuit/ConductanceMatrix.h"
#include "circuit/Progress.h"

namespace orvex::circuit {

enum class FactorMethod { Cholesky, Lu };

class Factorization {
 public:
  // Throws CircuitError when the matrix is singular, or when its elimination cancels so
  // many digits that a solution would carry a relative error beyond 1e-4.
  // `definite`: every resistance is positive, so the matrix is positive definite in exact
  // arithmetic and only rounding can make it fail to factor.
  Factorization(const SymmetricMatrix& matrix, FactorMethod method, bool definite,
                Progress* progress);
  ~Factorization();
  Factorization(const Factorization&) = delete;
  Factorization& operator=(const Factorization&) = delete;

  // Solves in place: rhs holds the right-hand side on entry, the solution on return.
  void Solve(std::vector<double>& rhs) const;
  bool IsCholesky() const;
  // Entries in the factor(s), a measure of the work and memory of the solve.
  double FactorEntries() const;
  // A bound on the relative rounding error of every solution: the share of a pivot that
  // rounding may have left wrong (0 for an empty matrix).
  double Rounding() const { return rounding_; }

 private:
  struct Cholesky;
  struct Lu;
  double DiagonalRounding(const SymmetricMatrix& matrix) const;

  std::unique_ptr<Cholesky> cholesky_;
  std::unique_ptr<Lu> lu_;
  double rounding_ = 0.0;
};

}  // namespace orvex::circuit
