#pragma once
// The conductance matrix of a reduced network and its right-hand sides.

#include <cstdint>
#include <vector>

#include "circuit/Netlist.h"
#include "circuit/Reduction.h"

namespace orvex::circuit {

// A symmetric matrix as its lower triangle in compressed columns: in each column the
// diagonal comes first, then the rows below it in increasing order, duplicates summed.
struct SymmetricMatrix {
  std::int64_t size = 0;
  std::vector<std::int64_t> columnStart;  // size + 1 entries
  std::vector<std::int64_t> row;
  std::vector<double> value;
};

SymmetricMatrix BuildConductanceMatrix(const Netlist& netlist, const Reduction& reduction);

// The currents driven into each unknown by the sources of an excitation (and by the voltage
// offsets they set), given the node offsets of that excitation.
std::vector<double> BuildSourceVector(const Netlist& netlist, const Reduction& reduction,
                                      const Excitation& excitation,
                                      const std::vector<double>& offsets);

}  // namespace orvex::circuit
