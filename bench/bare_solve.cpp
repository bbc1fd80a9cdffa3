// The baseline the engine is measured against: the conductance matrix of a benchmark network,
// built straight from the generator, then CHOLMOD's analyze, factorize and solve, each timed.
// Voltage-sourced nodes are known, so they move to the right-hand side and the matrix stays
// symmetric positive definite.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "network.h"

extern "C" {
#include <cholmod.h>
}

namespace {

using Clock = std::chrono::steady_clock;

// Wall-clock seconds from `start` to now, on the monotonic clock.
double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double peak_rss_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

// Which unknown each node is, or its fixed voltage when a source holds it.
struct Unknowns {
  std::vector<std::int32_t> index;  // per node; -1 when the voltage is known
  std::vector<double> fixed;        // per node; the known voltage (ground is 0)
  std::int32_t count = 0;
};

// Two passes: mark ground and every voltage-sourced node as known (-1), then number the nodes
// still at 0 consecutively in node order. Example with nodes 1..4 and a source on node 2: index
// becomes [-1, 0, -1, 1, 2] and count is 3. The 0 works as the "not yet numbered" mark only
// because known nodes are set to -1 first.
Unknowns number_unknowns(const bench::Network& net) {
  Unknowns u;
  // One slot more than the node count, since slot 0 is ground.
  const auto size = static_cast<std::size_t>(net.nodes) + 1;
  u.index.assign(size, 0);
  u.fixed.assign(size, 0.0);
  u.index[0] = -1;
  for (const auto& e : net.elements)
    if (e.kind == bench::Kind::Voltage) {  // every source runs from a node to ground
      u.index[static_cast<std::size_t>(e.a)] = -1;
      u.fixed[static_cast<std::size_t>(e.a)] = e.value;
    }
  for (auto& i : u.index)
    if (i == 0) i = u.count++;
  return u;
}

// Owns both CHOLMOD objects; `main` frees them.
struct System {
  cholmod_sparse* matrix = nullptr;  // lower triangle of the symmetric conductance matrix
  cholmod_dense* rhs = nullptr;
};

// Stamps each resistor's conductance g into the reduced system: +g on the diagonal of each unknown
// end, -g off the diagonal when both ends are unknown, and g times the fixed voltage into the
// right-hand side when one end is known. A resistor between two known nodes adds nothing. Current
// sources go only into the right-hand side, and any end on a known node is dropped.
System assemble(const bench::Network& net, const Unknowns& u, cholmod_common* common) {
  std::size_t resistors = 0;
  for (const auto& e : net.elements) resistors += e.kind == bench::Kind::Resistor;
  const auto n = static_cast<std::size_t>(u.count);
  // Room for one off-diagonal entry per resistor plus the n diagonals; stype -1 marks the matrix
  // as symmetric, lower triangle stored.
  cholmod_triplet* t = cholmod_allocate_triplet(n, n, n + resistors, -1, CHOLMOD_REAL, common);
  auto* rows = static_cast<int*>(t->i);
  auto* cols = static_cast<int*>(t->j);
  auto* vals = static_cast<double*>(t->x);
  // Diagonals are summed here and emitted once per row after the loop, instead of as one triplet
  // per resistor end.
  std::vector<double> diagonal(n, 0.0);
  System s;
  s.rhs = cholmod_zeros(n, 1, CHOLMOD_REAL, common);
  auto* b = static_cast<double*>(s.rhs->x);
  std::size_t k = 0;
  for (const auto& e : net.elements) {
    const std::int32_t ia = u.index[static_cast<std::size_t>(e.a)];
    const std::int32_t ib = u.index[static_cast<std::size_t>(e.b)];
    if (e.kind == bench::Kind::Current) {  // flows out of a, through the source, into b
      if (ia >= 0) b[ia] -= e.value;
      if (ib >= 0) b[ib] += e.value;
      continue;
    }
    if (e.kind != bench::Kind::Resistor) continue;
    const double g = 1.0 / e.value;
    if (ia >= 0) diagonal[static_cast<std::size_t>(ia)] += g;
    if (ib >= 0) diagonal[static_cast<std::size_t>(ib)] += g;
    if (ia >= 0 && ib >= 0) {
      // Row >= column keeps the entry in the lower triangle the stype promises.
      rows[k] = std::max(ia, ib);
      cols[k] = std::min(ia, ib);
      vals[k++] = -g;
    } else if (ia >= 0) {
      // Example: a 0.01 ohm strap (g = 100) from an unknown node to a 1.8 V pad adds 180 to that
      // node's right-hand side.
      b[ia] += g * u.fixed[static_cast<std::size_t>(e.b)];
    } else if (ib >= 0) {
      b[ib] += g * u.fixed[static_cast<std::size_t>(e.a)];
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    rows[k] = cols[k] = static_cast<int>(i);
    vals[k++] = diagonal[i];
  }
  // k can be below the allocated count, because resistors touching a known node produce no
  // off-diagonal entry.
  t->nnz = k;
  s.matrix = cholmod_triplet_to_sparse(t, k, common);
  cholmod_free_triplet(&t, common);
  return s;
}

// ||A x - b|| / ||b||, to show the solve is a real one.
double relative_residual(cholmod_sparse* a, cholmod_dense* x, cholmod_dense* b,
                         cholmod_common* common) {
  // r starts as b, then sdmult computes r = -1 * A x + 1 * r. The two-element alpha and beta
  // arrays hold real and imaginary parts.
  cholmod_dense* r = cholmod_copy_dense(b, common);
  double minus_one[2] = {-1.0, 0.0};
  double one[2] = {1.0, 0.0};
  cholmod_sdmult(a, 0, minus_one, one, x, r, common);
  const double residual = cholmod_norm_dense(r, 2, common);
  const double scale = cholmod_norm_dense(b, 2, common);
  cholmod_free_dense(&r, common);
  // When b is all zero, the absolute residual is returned instead.
  return scale > 0.0 ? residual / scale : residual;
}

// One line per node, name then voltage. %.17g gives enough digits for the double to read back
// unchanged. Known nodes print their fixed voltage.
bool write_voltages(const char* path, const bench::Network& net, const Unknowns& u,
                    const double* x) {
  std::FILE* f = std::fopen(path, "w");
  if (f == nullptr) return false;
  for (std::int32_t node = 1; node <= net.nodes; ++node) {
    const std::int32_t i = u.index[static_cast<std::size_t>(node)];
    const double v = i >= 0 ? x[i] : u.fixed[static_cast<std::size_t>(node)];
    std::fprintf(f, "%s %.17g\n", net.node_name(node).c_str(), v);
  }
  return std::fclose(f) == 0;
}

// Turns the ordering method CHOLMOD actually selected into the name printed in the report.
const char* ordering_name(int method) {
  switch (method) {
    case CHOLMOD_NATURAL:
      return "natural";
    case CHOLMOD_AMD:
      return "amd";
    case CHOLMOD_METIS:
      return "metis";
    case CHOLMOD_NESDIS:
      return "nesdis";
    case CHOLMOD_COLAMD:
      return "colamd";
    default:
      return "given";
  }
}

// Returns false for an unknown name. Setting nmethods to 1 makes the analysis use only the named
// ordering instead of trying several.
bool choose_ordering(const std::string& name, cholmod_common* common) {
  if (name == "default") return true;  // CHOLMOD tries AMD, then METIS where it pays
  int method = 0;
  if (name == "amd")
    method = CHOLMOD_AMD;
  else if (name == "metis")
    method = CHOLMOD_METIS;
  else if (name == "nesdis")
    method = CHOLMOD_NESDIS;
  else
    return false;
  common->nmethods = 1;
  common->method[0].ordering = method;
  common->postorder = 1;
  return true;
}

}  // namespace

// Arguments that `parse_params` leaves over are read as --ordering or --out pairs. `out_path`
// points into `rest`, which lives until `main` returns. The exit status is 2 for bad usage, 3 when
// factorization fails, and 1 when writing the voltages fails.
int main(int argc, char** argv) {
  bench::Params params;
  std::vector<std::string> rest;
  std::string error;
  std::string ordering = "default";
  const char* out_path = nullptr;
  bool ok = bench::parse_params(argc, argv, params, rest, error);
  for (std::size_t i = 0; ok && i < rest.size(); ++i) {
    if (rest[i] == "--ordering" && i + 1 < rest.size())
      ordering = rest[++i];
    else if (rest[i] == "--out" && i + 1 < rest.size())
      out_path = rest[++i].c_str();
    else
      ok = false;
  }
  // `cholmod_start` must run before `choose_ordering`, which overwrites fields of the defaults it
  // sets.
  cholmod_common common;
  cholmod_start(&common);
  if (!ok || !choose_ordering(ordering, &common)) {
    std::fprintf(stderr,
                 "%s\nusage: bare_solve [options] [--ordering default|amd|metis|nesdis] "
                 "[--out FILE]\n%s",
                 error.empty() ? "unexpected argument" : error.c_str(),
                 bench::params_usage().c_str());
    return 2;
  }

  auto start = Clock::now();
  const bench::Network net = bench::generate(params);
  const double generate_s = seconds_since(start);

  start = Clock::now();
  const Unknowns u = number_unknowns(net);
  System s = assemble(net, u, &common);
  const double build_s = seconds_since(start);

  start = Clock::now();
  cholmod_factor* l = cholmod_analyze(s.matrix, &common);
  const double analyze_s = seconds_since(start);
  start = Clock::now();
  cholmod_factorize(s.matrix, l, &common);
  const double factor_s = seconds_since(start);
  // Checked after factorize, because a matrix that is not positive definite leaves a status other
  // than CHOLMOD_OK.
  if (common.status != CHOLMOD_OK) {
    std::fprintf(stderr, "bare_solve: factorization failed (status %d)\n", common.status);
    return 3;
  }
  start = Clock::now();
  cholmod_dense* x = cholmod_solve(CHOLMOD_A, l, s.rhs, &common);
  const double solve_s = seconds_since(start);

  const auto* xs = static_cast<const double*>(x->x);
  // The range covers every node, the source-held ones included.
  double vmin = INFINITY, vmax = -INFINITY;
  for (std::int32_t node = 1; node <= net.nodes; ++node) {
    const std::int32_t i = u.index[static_cast<std::size_t>(node)];
    const double v = i >= 0 ? xs[i] : u.fixed[static_cast<std::size_t>(node)];
    vmin = std::min(vmin, v);
    vmax = std::max(vmax, v);
  }
  std::size_t resistors = 0;
  for (const auto& e : net.elements) resistors += e.kind == bench::Kind::Resistor;

  std::printf("nodes %d\nresistors %zu\nelements %zu\nunknowns %d\n", net.nodes, resistors,
              net.elements.size(), u.count);
  // `selected` indexes the ordering the analysis kept; `lnz` and `fl` are the factor's nonzeros
  // and flop count from that analysis.
  std::printf("ordering %s\nnnz_matrix %.0f\nnnz_factor %.0f\nflops_factor %.3g\n",
              ordering_name(common.method[common.selected].ordering),
              static_cast<double>(cholmod_nnz(s.matrix, &common)), common.lnz, common.fl);
  std::printf("generate_s %.4f\nbuild_s %.4f\nanalyze_s %.4f\nfactor_s %.4f\nsolve_s %.4f\n",
              generate_s, build_s, analyze_s, factor_s, solve_s);
  std::printf("factor_solve_s %.6f\n", analyze_s + factor_s + solve_s);
  std::printf("residual %.3g\nvmin %.9g\nvmax %.9g\npeak_rss_mb %.1f\n",
              relative_residual(s.matrix, x, s.rhs, &common), vmin, vmax, peak_rss_mb());
  int status = 0;
  if (out_path != nullptr && !write_voltages(out_path, net, u, xs)) {
    std::perror(out_path);
    status = 1;
  }
  // Everything is freed through the same `common` before `cholmod_finish`.
  cholmod_free_dense(&x, &common);
  cholmod_free_factor(&l, &common);
  cholmod_free_sparse(&s.matrix, &common);
  cholmod_free_dense(&s.rhs, &common);
  cholmod_finish(&common);
  return status;
}
