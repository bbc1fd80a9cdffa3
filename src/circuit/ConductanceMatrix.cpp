/*
 * Assembles the nodal equations for the unknowns a Reduction leaves; a node whose UnknownOf is
 * negative has its voltage set without solving. Each active resistor adds its conductance to the
 * diagonal of each unknown end and, between distinct unknowns, a negative entry at column min and
 * row max. Entries are counted, placed, then sorted, merged and compacted per column.
 * BuildSourceVector gives the currents injected into the same unknowns.
 */
#include "circuit/ConductanceMatrix.h"

#include <algorithm>

namespace orvex::circuit {

namespace {

// Sorts one column's off-diagonal rows (few, for a circuit) and sums duplicate rows
// (parallel resistors); returns the new end of the column.
std::int64_t SortAndMerge(std::int64_t begin, std::int64_t end, std::vector<std::int64_t>& row,
                          std::vector<double>& value) {
  // Insertion sort by row, moving each value with its row; a column holds few entries, so the
  // quadratic cost stays small.
  for (std::int64_t k = begin + 1; k < end; ++k) {
    const std::int64_t r = row[k];
    const double v = value[k];
    std::int64_t j = k;
    for (; j > begin && row[j - 1] > r; --j) {
      row[j] = row[j - 1];
      value[j] = value[j - 1];
    }
    row[j] = r;
    value[j] = v;
  }
  // With rows sorted, duplicates are adjacent and add into the last kept entry: two 2 Ω resistors
  // between one pair give -0.5 + -0.5 = -1.0.
  std::int64_t out = begin;
  for (std::int64_t k = begin; k < end; ++k) {
    if (out > begin && row[out - 1] == row[k]) {
      value[out - 1] += value[k];
    } else {
      row[out] = row[k];
      value[out] = value[k];
      ++out;
    }
  }
  return out;
}

}  // namespace

SymmetricMatrix BuildConductanceMatrix(const Netlist& netlist, const Reduction& reduction) {
  const std::vector<Element>& elements = netlist.Elements();
  const auto n = static_cast<std::int64_t>(reduction.Unknowns());
  // Count each column's entries below the diagonal, then place them.
  std::vector<std::int64_t> count(static_cast<std::size_t>(n) + 1, 0);
  for (ElementId id = 0; id < elements.size(); ++id) {
    const Element& e = elements[id];
    if (e.kind != ElementKind::Resistor || !reduction.Active(id)) continue;
    const std::int64_t a = reduction.UnknownOf(e.first);
    const std::int64_t b = reduction.UnknownOf(e.second);
    // This test must match the placement loop's, or a column would get more or fewer slots than
    // entries.
    if (a >= 0 && b >= 0 && a != b) ++count[static_cast<std::size_t>(std::min(a, b))];
  }
  SymmetricMatrix m;
  m.size = n;
  m.columnStart.assign(static_cast<std::size_t>(n) + 1, 0);
  std::int64_t total = 0;
  for (std::int64_t c = 0; c < n; ++c) {
    m.columnStart[c] = total;
    total += count[c] + 1;  // the diagonal first
  }
  m.columnStart[n] = total;
  m.row.resize(static_cast<std::size_t>(total));
  m.value.assign(static_cast<std::size_t>(total), 0.0);
  std::vector<std::int64_t> next(m.columnStart.begin(), m.columnStart.end() - 1);
  // Each column's first slot holds its diagonal, which the columnStart[a] and columnStart[b]
  // lookups below rely on.
  for (std::int64_t c = 0; c < n; ++c) m.row[next[c]++] = c;
  for (ElementId id = 0; id < elements.size(); ++id) {
    const Element& e = elements[id];
    if (e.kind != ElementKind::Resistor || !reduction.Active(id)) continue;
    const std::int64_t a = reduction.UnknownOf(e.first);
    const std::int64_t b = reduction.UnknownOf(e.second);
    if (a == b) continue;  // both ends in one voltage-source tree
    const double g = 1.0 / e.value;
    // An end at a fixed node adds only to the other end's diagonal: 4 Ω from unknown 2 to ground
    // adds 0.25 there and no off-diagonal entry.
    if (a >= 0) m.value[m.columnStart[a]] += g;
    if (b >= 0) m.value[m.columnStart[b]] += g;
    if (a < 0 || b < 0) continue;
    const std::int64_t column = std::min(a, b);
    m.row[next[column]] = std::max(a, b);
    m.value[next[column]++] = -g;
  }
  // Compact the columns as duplicates merge.
  std::int64_t out = 0;
  for (std::int64_t c = 0; c < n; ++c) {
    const std::int64_t begin = m.columnStart[c];
    // Compaction copies forward only, since out never passes begin, so no entry is overwritten
    // before it is read.
    const std::int64_t end = SortAndMerge(begin + 1, next[c], m.row, m.value);
    m.columnStart[c] = out;
    for (std::int64_t k = begin; k < end; ++k, ++out) {
      m.row[out] = m.row[k];
      m.value[out] = m.value[k];
    }
  }
  m.columnStart[n] = out;
  m.row.resize(static_cast<std::size_t>(out));
  m.value.resize(static_cast<std::size_t>(out));
  return m;
}

std::vector<double> BuildSourceVector(const Netlist& netlist, const Reduction& reduction,
                                      const Excitation& excitation,
                                      const std::vector<double>& offsets) {
  const std::vector<Element>& elements = netlist.Elements();
  std::vector<double> b(reduction.Unknowns(), 0.0);
  auto inject = [&](NodeId node, double amperes) {
    const std::int64_t k = reduction.UnknownOf(node);
    if (k >= 0) b[static_cast<std::size_t>(k)] += amperes;
  };
  for (ElementId id = 0; id < elements.size(); ++id) {
    const Element& e = elements[id];
    if (!reduction.Active(id)) continue;
    if (e.kind == ElementKind::Resistor) {
      // The offsets alone drive this current from first to second.
      const double fixed = (offsets[e.first] - offsets[e.second]) / e.value;
      // When both ends share an unknown, the two injections cancel.
      if (fixed == 0.0 || reduction.UnknownOf(e.first) == reduction.UnknownOf(e.second)) continue;
      inject(e.first, -fixed);
      inject(e.second, fixed);
    } else if (e.kind == ElementKind::CurrentSource) {
      const double amperes = excitation.ValueOf(e, id);
      // The current leaves first and enters second; a fixed end's share is dropped because its
      // voltage is known.
      inject(e.first, -amperes);
      inject(e.second, amperes);
    }
  }
  return b;
}

}  // namespace orvex::circuit
