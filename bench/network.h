// Deterministic test networks for the benchmark: N x N resistor grids shaped like the power grids
// that chip tools write, and random sparse connected graphs. The netlist writer and the bare
// solver both build their input from the same Network, so they always see the same circuit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

enum class Kind : char { Resistor = 'R', Voltage = 'V', Current = 'I' };

// One element between two nodes; node 0 is ground, other nodes are numbered from 1.
struct Element {
  Kind kind;
  std::int32_t a;
  std::int32_t b;
  double value;  // ohms, volts or amperes, already rounded to what the netlist prints
};

enum class Shape { Grid, Random };

struct Params {
  Shape shape = Shape::Grid;
  int n = 100;              // grid side, or node count of a random graph
  int pads = 4;             // grid: voltage sources at the corners (1..4)
  double load_share = 0.1;  // grid: share of nodes that draw a load current
  double degree = 4.0;      // random graph: mean node degree
  int sources = 3;          // random graph: voltage sources to ground
  int loads = 5;            // random graph: current sources between random nodes
  std::uint64_t seed = 1;
};

struct Network {
  Params params;
  std::int32_t nodes = 0;  // not counting ground
  std::vector<Element> elements;

  std::string node_name(std::int32_t node) const;
  std::string element_name(std::size_t index) const;
};

Network generate(const Params& params);

// Reads the generator options shared by gen_grid and bare_solve; returns false and sets `error`
// on an unknown or malformed option. Unrecognised arguments are left in `rest`.
bool parse_params(int argc, char** argv, Params& params, std::vector<std::string>& rest,
                  std::string& error);
std::string params_usage();

// The value in the seven significant digits the netlist carries, so the writer's text and the
// bare solver's double are the same number.
double round_to_printed(double value);

}  // namespace bench
