#include "circuit/Factorization.h"

#include <cholmod.h>
#include <klu.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "circuit/Errors.h"
#include "circuit/Precision.h"

namespace orvex::circuit {

namespace {

constexpr double kSingularRcond = 1e-14;

[[noreturn]] void Singular() {
  throw CircuitError(
      "the network's equations are singular: its negative resistances cancel the others");
}

void CheckRounding(double rounding) {
  if (!(rounding <= kMostRounding)) ThrowPrecisionLost();
}

// The diagonal entry of each column of the matrix.
double Diagonal(const SymmetricMatrix& m, std::int64_t column) {
  return m.value[static_cast<std::size_t>(m.columnStart[column])];
}

}  // namespace

struct Factorization::Cholesky {
  cholmod_common common{};
  cholmod_factor* factor = nullptr;
  std::int64_t size = 0;

  Cholesky() {
    cholmod_l_start(&common);
    common.print = 0;  // the caller reports failures in its own words
    common.quick_return_if_not_posdef = 1;
  }
  ~Cholesky() {
    if (factor != nullptr) cholmod_l_free_factor(&factor, &common);
    cholmod_l_finish(&common);
  }
  Cholesky(const Cholesky&) = delete;
  Cholesky& operator=(const Cholesky&) = delete;

  // False when the matrix is not positive definite.
  bool Factor(const SymmetricMatrix& m) {
    size = m.size;
    cholmod_sparse a{};
    a.nrow = a.ncol = static_cast<std::size_t>(m.size);
    a.nzmax = m.value.size();
    a.p = const_cast<std::int64_t*>(m.columnStart.data());
    a.i = const_cast<std::int64_t*>(m.row.data());
    a.x = const_cast<double*>(m.value.data());
    a.stype = -1;  // the lower triangle holds the matrix
    a.itype = CHOLMOD_LONG;
    a.xtype = CHOLMOD_REAL;
    a.dtype = CHOLMOD_DOUBLE;
    a.sorted = 1;
    a.packed = 1;
    factor = cholmod_l_analyze(&a, &common);
    if (factor == nullptr) throw CircuitError("out of memory while ordering the equations");
    cholmod_l_factorize(&a, factor, &common);
    if (common.status == CHOLMOD_OUT_OF_MEMORY) {
      throw CircuitError("out of memory while factoring the equations");
    }
    return common.status == CHOLMOD_OK && factor->minor == factor->n;
  }

  void Solve(std::vector<double>& rhs) {
    cholmod_dense b{};
    b.nrow = b.nzmax = b.d = static_cast<std::size_t>(size);
    b.ncol = 1;
    b.x = rhs.data();
    b.xtype = CHOLMOD_REAL;
    b.dtype = CHOLMOD_DOUBLE;
    cholmod_dense* x = cholmod_l_solve(CHOLMOD_A, factor, &b, &common);
    if (x == nullptr) throw CircuitError("out of memory while solving the equations");
    std::memcpy(rhs.data(), x->x, rhs.size() * sizeof(double));
    cholmod_l_free_dense(&x, &common);
  }
};

struct Factorization::Lu {
  klu_l_common common{};
  klu_l_symbolic* symbolic = nullptr;
  klu_l_numeric* numeric = nullptr;
  std::vector<std::int64_t> columnStart, row;
  std::vector<double> value;

  Lu() { klu_l_defaults(&common); }
  ~Lu() {
    if (numeric != nullptr) klu_l_free_numeric(&numeric, &common);
    if (symbolic != nullptr) klu_l_free_symbolic(&symbolic, &common);
  }
  Lu(const Lu&) = delete;
  Lu& operator=(const Lu&) = delete;

  // Both triangles of the symmetric matrix, as KLU wants the whole matrix.
  void Expand(const SymmetricMatrix& m) {
    const std::int64_t n = m.size;
    std::vector<std::int64_t> count(static_cast<std::size_t>(n), 0);
    for (std::int64_t c = 0; c < n; ++c) {
      for (std::int64_t k = m.columnStart[c]; k < m.columnStart[c + 1]; ++k) {
        ++count[c];
        if (m.row[k] != c) ++count[m.row[k]];
      }
    }
    columnStart.assign(static_cast<std::size_t>(n) + 1, 0);
    for (std::int64_t c = 0; c < n; ++c) columnStart[c + 1] = columnStart[c] + count[c];
    row.resize(static_cast<std::size_t>(columnStart[n]));
    value.resize(row.size());
    std::vector<std::int64_t> next(columnStart.begin(), columnStart.end() - 1);
    // Visiting columns in order places each column's rows in increasing order.
    for (std::int64_t c = 0; c < n; ++c) {
      for (std::int64_t k = m.columnStart[c]; k < m.columnStart[c + 1]; ++k) {
        const std::int64_t r = m.row[k];
        if (r == c) continue;
        row[next[r]] = c;
        value[next[r]++] = m.value[k];
      }
      for (std::int64_t k = m.columnStart[c]; k < m.columnStart[c + 1]; ++k) {
        row[next[c]] = m.row[k];
        value[next[c]++] = m.value[k];
      }
    }
  }

  void Factor(const SymmetricMatrix& m) {
    Expand(m);
    const std::int64_t n = m.size;
    symbolic = klu_l_analyze(n, columnStart.data(), row.data(), &common);
    if (symbolic == nullptr) Singular();
    numeric = klu_l_factor(columnStart.data(), row.data(), value.data(), symbolic, &common);
    if (numeric == nullptr) Singular();
    klu_l_rcond(symbolic, numeric, &common);
    if (!(common.rcond > kSingularRcond)) Singular();
  }

  // The rounding of an LU solution: its share of the largest solution is the unit rounding
  // times the matrix's condition number.
  double Rounding() {
    if (klu_l_condest(columnStart.data(), value.data(), symbolic, numeric, &common) == 0) {
      Singular();
    }
    return kEntryRounding * common.condest;
  }

  void Solve(std::vector<double>& rhs) {
    const auto n = static_cast<std::int64_t>(rhs.size());
    if (klu_l_solve(symbolic, numeric, n, 1, rhs.data(), &common) == 0) Singular();
  }
};

Factorization::Factorization(const SymmetricMatrix& matrix, FactorMethod method, bool definite,
                             Progress* progress) {
  if (progress != nullptr) progress->Phase("factoring");
  if (matrix.size == 0) return;
  // A matrix that is positive definite in exact arithmetic and still fails to factor has
  // lost its definiteness to rounding.
  if (method == FactorMethod::Cholesky) {
    cholesky_ = std::make_unique<Cholesky>();
    if (!cholesky_->Factor(matrix)) ThrowPrecisionLost();
    rounding_ = DiagonalRounding(matrix);
  } else {
    lu_ = std::make_unique<Lu>();
    try {
      lu_->Factor(matrix);
      rounding_ = lu_->Rounding();
    } catch (const CircuitError&) {
      if (definite) ThrowPrecisionLost();
      throw;
    }
  }
  CheckRounding(rounding_);
}

Factorization::~Factorization() = default;

// Cholesky's computed factor is exact for the matrix moved by a few units of rounding in
// each entry. With positive resistances the inverse has no negative entry, so a move of
// the diagonal D moves a solution x by at most its rounding times A⁻¹∙D∙|x|, and the
// off-diagonal entries add as much again: the largest entry of A⁻¹∙D∙1, one more solve, is
// the bound on the rounding of any solution relative to its largest component. It stays
// small when the conductances are merely large or small, and grows when a node is joined
// to the rest by conductances so much larger than its path to ground that their sum no
// longer holds that path.
double Factorization::DiagonalRounding(const SymmetricMatrix& matrix) const {
  std::vector<double> z(static_cast<std::size_t>(matrix.size));
  for (std::int64_t c = 0; c < matrix.size; ++c) z[c] = Diagonal(matrix, c);
  cholesky_->Solve(z);
  double largest = 0.0;
  for (double v : z) largest = std::max(largest, std::fabs(v));
  return 2 * kEntryRounding * largest;
}

void Factorization::Solve(std::vector<double>& rhs) const {
  if (cholesky_) {
    cholesky_->Solve(rhs);
  } else if (lu_) {
    lu_->Solve(rhs);
  }
}

bool Factorization::IsCholesky() const {
  return cholesky_ != nullptr;
}

double Factorization::FactorEntries() const {
  if (cholesky_) return cholesky_->common.lnz;
  if (lu_) return lu_->numeric->lnz + lu_->numeric->unz;
  return 0.0;
}

}  // namespace orvex::circuit
