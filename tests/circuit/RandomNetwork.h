#pragma once
// Random resistive networks with sources, for the property tests of the engine: every
// node has a resistive path to ground and the voltage sources form no loop, so each
// network has one solution.

#include <random>
#include <string>

#include "circuit/Netlist.h"

namespace orvex::circuit::testing {

struct NetworkShape {
  int nodes = 10;           // besides ground
  int extraResistors = 10;  // beyond the spanning tree
  int voltageSources = 2;
  int currentSources = 2;
};

inline Netlist RandomNetwork(std::mt19937& rng, const NetworkShape& shape) {
  auto node = [](int k) { return k == 0 ? std::string("0") : "n" + std::to_string(k); };
  std::uniform_real_distribution<double> logOhms(0.0, 5.0);
  std::uniform_real_distribution<double> volts(-20.0, 20.0);
  std::uniform_real_distribution<double> amperes(-0.05, 0.05);
  auto ohms = [&] { return std::pow(10.0, logOhms(rng)); };
  auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng); };

  Netlist n;
  int resistors = 0;
  // A random spanning tree gives every node a resistive path to ground.
  for (int k = 1; k <= shape.nodes; ++k) {
    n.R("R" + std::to_string(++resistors), node(k), node(pick(k)), ohms());
  }
  for (int k = 0; k < shape.extraResistors; ++k) {
    n.R("R" + std::to_string(++resistors), node(pick(shape.nodes + 1)), node(pick(shape.nodes + 1)),
        ohms());
  }
  // Voltage sources only between nodes not yet joined by sources: no loop.
  std::vector<int> group(static_cast<std::size_t>(shape.nodes + 1));
  for (int k = 0; k <= shape.nodes; ++k) group[k] = k;
  auto find = [&](int k) {
    while (group[k] != k) k = group[k] = group[group[k]];
    return k;
  };
  for (int placed = 0, tries = 0; placed < shape.voltageSources && tries < 100; ++tries) {
    const int a = pick(shape.nodes + 1), b = pick(shape.nodes + 1);
    if (find(a) == find(b)) continue;
    group[find(a)] = find(b);
    n.V("V" + std::to_string(++placed), node(a), node(b), volts(rng));
  }
  for (int k = 1; k <= shape.currentSources; ++k) {
    n.I("I" + std::to_string(k), node(pick(shape.nodes + 1)), node(pick(shape.nodes + 1)),
        amperes(rng));
  }
  return n;
}

}  // namespace orvex::circuit::testing
