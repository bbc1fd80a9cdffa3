#pragma once
// A factorization of the symmetric conductance matrix, reused for every right-hand side:
// a supernodal Cholesky factorization (CHOLMOD) when the matrix is positive definite, as it
// is for every network of positive resistances; an LU factorization (KLU) otherwise.

#include <memory>
#include <vector>

#include "circuit/ConductanceMatrix.h"
#include "circuit/Progress.h"

namespace orvex::circuit {

enum class FactorMethod { Automatic, LuOnly };

class Factorization {
 public:
  // Throws CircuitError when the matrix is singular, or so ill-conditioned that its
  // elimination cancels all but the last few digits of a pivot.
  Factorization(const SymmetricMatrix& matrix, FactorMethod method, Progress* progress);
  ~Factorization();
  Factorization(const Factorization&) = delete;
  Factorization& operator=(const Factorization&) = delete;

  // Solves in place: rhs holds the right-hand side on entry, the solution on return.
  void Solve(std::vector<double>& rhs) const;
  bool IsCholesky() const;
  // Entries in the factor(s), a measure of the work and memory of the solve.
  double FactorEntries() const;
  // The smallest pivot as a share of the diagonal entry it was eliminated from (1 for an
  // empty matrix): how many digits the elimination cancelled.
  double PivotRatio() const { return pivotRatio_; }

 private:
  struct Cholesky;
  struct Lu;
  std::unique_ptr<Cholesky> cholesky_;
  std::unique_ptr<Lu> lu_;
  double pivotRatio_ = 1.0;
};

}  // namespace orvex::circuit
