#include "circuit/Factorization.h"

#include <cholmod.h>
#include <klu.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "circuit/Errors.h"

namespace orvex::circuit {

namespace {

constexpr double kSingularRcond = 1e-14;

// A pivot this much smaller than the diagonal entry it came from has lost all but the last
// few of its sixteen digits to cancellation: the conductances around its node span so many
// decades that their sum no longer holds the small ones.
constexpr double kLeastPivotRatio = 1e-12;

[[noreturn]] void Singular() {
  throw CircuitError(
      "the network's equations are singular: its negative resistances cancel the others");
}

void CheckPivotRatio(double ratio) {
  if (ratio < kLeastPivotRatio) {
    throw CircuitError(
        "the conductances differ too much for double precision: the result would have no "
        "correct digits");
  }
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

  // The smallest pivot divided by the diagonal entry of the matrix it was eliminated from.
  double PivotRatio(const SymmetricMatrix& m) const {
    const auto* perm = static_cast<const std::int64_t*>(factor->Perm);
    const auto* x = static_cast<const double*>(factor->x);
    double least = 1.0;
    auto visit = [&](std::int64_t k, double pivot) {
      least = std::min(least, pivot / Diagonal(m, perm[k]));
    };
    if (factor->is_super) {
      const auto* super = static_cast<const std::int64_t*>(factor->super);
      const auto* pi = static_cast<const std::int64_t*>(factor->pi);
      const auto* px = static_cast<const std::int64_t*>(factor->px);
      for (std::size_t s = 0; s < factor->nsuper; ++s) {
        // A supernode's columns are stored whole, column after column, its rows in each.
        const std::int64_t rows = pi[s + 1] - pi[s];
        for (std::int64_t k = super[s]; k < super[s + 1]; ++k) {
          const std::int64_t j = k - super[s];
          const double diagonal = x[px[s] + j * rows + j];
          visit(k, diagonal * diagonal);
        }
      }
      return least;
    }
    const auto* p = static_cast<const std::int64_t*>(factor->p);
    for (std::int64_t k = 0; k < size; ++k) {
      const double diagonal = x[p[k]];  // each column starts with its diagonal
      visit(k, factor->is_ll ? diagonal * diagonal : diagonal);
    }
    return least;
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

  // The smallest pivot: KLU scales each row by its largest entry, so a pivot is already a
  // share of the entries it came from.
  double PivotRatio() const {
    const auto* u = static_cast<const double*>(numeric->Udiag);
    double least = 1.0;
    for (std::int64_t k = 0; k < numeric->n; ++k) least = std::min(least, std::fabs(u[k]));
    return least;
  }

  void Solve(std::vector<double>& rhs) {
    const auto n = static_cast<std::int64_t>(rhs.size());
    if (klu_l_solve(symbolic, numeric, n, 1, rhs.data(), &common) == 0) Singular();
  }
};

Factorization::Factorization(const SymmetricMatrix& matrix, FactorMethod method,
                             Progress* progress) {
  if (progress != nullptr) progress->Phase("factoring");
  if (matrix.size == 0) return;
  if (method == FactorMethod::Automatic) {
    cholesky_ = std::make_unique<Cholesky>();
    if (cholesky_->Factor(matrix)) {
      pivotRatio_ = cholesky_->PivotRatio(matrix);
      CheckPivotRatio(pivotRatio_);
      return;
    }
    cholesky_.reset();
  }
  lu_ = std::make_unique<Lu>();
  lu_->Factor(matrix);
  pivotRatio_ = lu_->PivotRatio();
  CheckPivotRatio(pivotRatio_);
}

Factorization::~Factorization() = default;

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
