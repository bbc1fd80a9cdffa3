// Nodal analysis: small networks with known answers, the checks made before a solve, and
// the laws every solution must keep on random networks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "RandomNetwork.h"
#include "circuit/Circuit.h"
#include "circuit/Errors.h"
#include "circuit/NetlistReader.h"
#include "circuit/Superposition.h"
#include "circuit/Thevenin.h"

namespace orvex::circuit {
namespace {

Netlist Read(const std::string& body) {
  return ReadNetlist("test\n" + body, "t.cir");
}

TEST(CircuitTest, KnownCircuits) {
  const struct {
    const char* what;
    const char* netlist;
    const char* node;
    double volts;
    const char* element;
    double amperes;
  } cases[] = {
      {"divider", "V1 in 0 10\nR1 in out 1k\nR2 out 0 3k\n", "out", 7.5, "V1", -2.5e-3},
      {"bridge", "Vs top 0 12\nR3 top a 2k\nR4 a 0 1k\nR1 top b 1k\nR2 b 0 2k\nR5 a b 500\n", "a",
       60.0 / 11.0, "R5", -12.0 / 5500.0},
      // Three sections of 1k series, 1k shunt: 5 V in, the far end at 5 / 13 * 1.
      {"ladder", "V1 1 0 5\nR1 1 2 1k\nR2 2 0 1k\nR3 2 3 1k\nR4 3 0 1k\nR5 3 4 1k\nR6 4 0 1k\n",
       "4", 5.0 / 13.0, "R6", 5.0 / 13.0 / 1000.0},
      {"current source", "I1 0 a 2m\nR1 a 0 1k\nR2 a 0 1k\n", "a", 1.0, "I1", 2e-3},
      {"floating source", "V1 a b 3\nR1 a 0 1k\nR2 b 0 2k\n", "a", 1.0, "V1", -1e-3},
      {"source chain", "V1 a 0 1\nV2 b a 2\nR1 b 0 3\n", "b", 3.0, "V2", -1.0},
      {"parallel resistors", "V1 a 0 6\nR1 a 0 2\nR2 a 0 2\nR3 0 a 6\n", "a", 6.0, "V1", -7.0},
  };
  for (const auto& c : cases) {
    for (bool luOnly : {false, true}) {
      const Netlist n = Read(c.netlist);
      SolveOptions options;
      options.luOnly = luOnly;
      const Solution s = SolveNetlist(n, options);
      EXPECT_NEAR(NodeVoltage(n, s, c.node), c.volts, 1e-12) << c.what << " lu=" << luOnly;
      EXPECT_NEAR(ElementCurrent(n, s, c.element), c.amperes, 1e-14) << c.what;
    }
  }
}

TEST(CircuitTest, PowerIsAbsorbedPowerWithCurrentFromFirstToSecondNode) {
  const Netlist n = Read("V1 a 0 10\nR1 a b 2\nI1 b 0 1\nR2 b 0 8\n");
  const Solution s = SolveNetlist(n);
  // b: (10 - vb) / 2 = 1 + vb / 8  ->  vb = 6.4
  EXPECT_NEAR(NodeVoltage(n, s, "b"), 6.4, 1e-12);
  EXPECT_NEAR(ElementCurrent(n, s, "R1"), 1.8, 1e-12);
  EXPECT_NEAR(ElementPower(n, s, "R1"), 1.8 * 1.8 * 2, 1e-12);
  EXPECT_NEAR(ElementPower(n, s, "I1"), 6.4, 1e-12);    // a load: it absorbs
  EXPECT_NEAR(ElementPower(n, s, "V1"), -18.0, 1e-12);  // the source delivers
  EXPECT_THROW(NodeVoltage(n, s, "nowhere"), std::out_of_range);
}

template <typename Error>
void ExpectRefused(const std::string& netlist, const std::string& message,
                   const SolveOptions& options = {}) {
  try {
    SolveNetlist(Read(netlist), options);
    ADD_FAILURE() << "solved: " << netlist;
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()), message) << netlist;
  }
}

TEST(CircuitTest, UnsolvableNetworksAreNamed) {
  const struct {
    const char* netlist;
    const char* message;
  } cases[] = {
      {"V1 a 0 1\nR1 a 0 1\nR2 b c 1\n", "node b has no DC path to ground (nor does 1 other node)"},
      {"R1 a b 1\nR2 b c 1\nR3 c d 1\n", "node a has no DC path to ground (nor do 3 other nodes)"},
      {"V1 a 0 1\nV2 b a 1\nR1 b 0 1\nV3 b 0 2\n", "loop of voltage sources: V3, V2, V1"},
      {"V1 a 0 1\nV2 a 0 1\n", "loop of voltage sources: V2, V1"},
      {"V1 a a 1\nR1 a 0 1\n", "loop of voltage sources: V1 has both ends on node a"},
      {"R1 a 0 1\nI1 a b 1m\nR2 b c 1\n",
       "current source I1 is in a cut set of current sources only: node b has no DC path to "
       "ground (nor does 1 other node)"},
      {"I1 0 a 1\n",
       "current source I1 is in a cut set of current sources only: node a has no DC "
       "path to ground"},
  };
  for (const auto& c : cases) ExpectRefused<CircuitError>(c.netlist, c.message);
}

// Conductances that span so many decades that nodal analysis in double precision loses
// the small ones: refused with the reason, by Cholesky and by LU alike, never a number
// with no correct digits.
TEST(CircuitTest, NetworksBeyondDoublePrecisionAreRefused) {
  const char* cases[] = {
      // 1 nΩ in series with 10 GΩ: the 1 nΩ's current is lost in the voltages at its ends.
      "V1 1 0 1\nR1 1 2 1n\nR2 2 0 10G\n",
      // 1 nΩ in series with two 10 GΩ in parallel, fed by a current source.
      "I1 0 1 1m\nR1 1 2 1n\nR2 2 0 10G\nR3 2 0 10G\n",
      // A wye whose 3 nΩ arm swamps the 9 GΩ and 90 GΩ ones at the centre node.
      "I1 0 1 1\nR1 1 c 9G\nR2 2 c 3n\nR3 c 0 90G\n",
  };
  for (const char* netlist : cases) {
    for (bool luOnly : {false, true}) {
      ExpectRefused<PrecisionError>(netlist,
                                    "the conductances differ too much for double precision: "
                                    "the results would not keep four correct digits",
                                    {.luOnly = luOnly});
    }
  }
}

// The network with every resistance multiplied by `factor` and every current source divided
// by it: the same node voltages, every current divided by the factor.
Netlist Scaled(const Netlist& base, double factor) {
  Netlist n;
  for (const Element& e : base.Elements()) {
    const std::string name(e.name), a(base.NodeName(e.first)), b(base.NodeName(e.second));
    if (e.kind == ElementKind::Resistor) n.R(name, a, b, e.value * factor);
    if (e.kind == ElementKind::VoltageSource) n.V(name, a, b, e.value);
    if (e.kind == ElementKind::CurrentSource) n.I(name, a, b, e.value / factor);
  }
  return n;
}

// Resistances that are all huge or all tiny scale the equations without making them any
// harder: solved to the last digits, with a rounding bound near the unit rounding.
TEST(CircuitTest, UniformlyScaledNetworksAreSolvedExactly) {
  std::mt19937 rng(5);
  const Netlist base = testing::RandomNetwork(rng, {300, 300, 4, 6});
  const Solution reference = SolveNetlist(base);
  double largestV = 0, largestI = 0;
  for (double v : reference.voltage) largestV = std::max(largestV, std::fabs(v));
  for (double i : reference.current) largestI = std::max(largestI, std::fabs(i));
  const double rounding = Circuit(base).Rounding();
  EXPECT_LT(rounding, 1e-9);
  for (double factor : {1e-12, 1e12}) {
    SCOPED_TRACE(factor);
    const Netlist n = Scaled(base, factor);
    const Circuit circuit(n);
    EXPECT_NEAR(circuit.Rounding(), rounding, 1e-6 * rounding);
    const Solution s = circuit.Solve();
    for (NodeId node = 0; node < n.NodeCount(); ++node) {
      ASSERT_NEAR(s.voltage[node], reference.voltage[node], 1e-13 * largestV);
    }
    for (ElementId id = 0; id < n.Elements().size(); ++id) {
      ASSERT_NEAR(s.current[id] * factor, reference.current[id], 1e-13 * largestI);
    }
  }
}

TEST(CircuitTest, ResistanceValuesAreChecked) {
  ExpectRefused<NetlistError>("V1 a 0 1\nR1 a 0 0\n", "t.cir:3: R1 has zero resistance");
  ExpectRefused<NetlistError>("V1 a 0 1\nR1 a 0 -5\n",
                              "t.cir:3: R1 has a negative resistance, which is refused unless "
                              "negative resistances are allowed");
  SolveOptions allow;
  allow.allowNegativeResistance = true;
  // Conductances [[-1, -1], [-1, 2]] with 1 A into a: not positive definite, so LU solves
  // it, and V(a) = -2/3.
  const Netlist n = Read("I1 0 a 1\nR1 a 0 -0.5\nR2 a b 1\nR3 b 0 1\n");
  const Circuit circuit(n, allow);
  EXPECT_FALSE(circuit.UsesCholesky());
  EXPECT_NEAR(circuit.Solve().voltage[n.FindNode("a")], -2.0 / 3.0, 1e-12);
  // Conductances that cancel leave no solution.
  ExpectRefused<CircuitError>(
      "I1 0 a 1\nR1 a 0 200\nR2 a 0 200\nR3 a 0 -100\n",
      "the network's equations are singular: its negative resistances cancel the others", allow);
}

TEST(CircuitTest, CodeBuiltNetworksRefuseDuplicateNames) {
  Netlist n;
  n.R("R1", "a", "0", 1);
  EXPECT_THROW(n.R("r1", "a", "0", 2), std::invalid_argument);
  EXPECT_FALSE(n.Add(ElementKind::Resistor, "R1", "b", "0", 1));
  EXPECT_EQ(n.NodeCount(), 2u);  // the refused element added no node
}

// The laws on random networks of many sizes: Kirchhoff's current law at every node,
// Tellegen's theorem (the powers sum to zero), the two factorizations agreeing, and the
// superposition of the sources giving the full solution.
TEST(CircuitTest, RandomNetworksKeepTheCircuitLaws) {
  std::mt19937 rng(20261213);
  for (int nodes : {10, 30, 100, 400, 2000}) {
    for (int round = 0; round < 4; ++round) {
      const int seed = static_cast<int>(rng());
      std::mt19937 local(seed);
      const Netlist n =
          testing::RandomNetwork(local, {nodes, nodes, 1 + nodes / 20, 1 + nodes / 10});
      const Circuit circuit(n);
      const Solution s = circuit.Solve();
      SCOPED_TRACE("nodes " + std::to_string(nodes) + " seed " + std::to_string(seed));

      double scale = 0.0, total = 0.0;
      std::vector<double> leaving(n.NodeCount(), 0.0), flow(n.NodeCount(), 0.0);
      for (ElementId id = 0; id < n.Elements().size(); ++id) {
        const Element& e = n.Elements()[id];
        total += s.power[id];
        scale += std::fabs(s.power[id]);
        leaving[e.first] += s.current[id];
        leaving[e.second] -= s.current[id];
        flow[e.first] += std::fabs(s.current[id]);
        flow[e.second] += std::fabs(s.current[id]);
      }
      EXPECT_NEAR(total, 0.0, 1e-10 * scale);
      // A node's balance is exact to rounding of the currents through it, and of the
      // largest currents of the network where the node is left with almost none.
      const double largest = *std::max_element(flow.begin(), flow.end());
      for (NodeId node = 1; node < n.NodeCount(); ++node) {
        ASSERT_NEAR(leaving[node], 0.0, 1e-10 * flow[node] + 1e-12 * largest) << n.NodeName(node);
      }

      SolveOptions lu;
      lu.luOnly = true;
      const Solution byLu = SolveNetlist(n, lu);
      const Superposition parts = SuperposeSources(circuit);
      for (NodeId node = 0; node < n.NodeCount(); ++node) {
        const double tolerance = 1e-9 * (1.0 + std::fabs(s.voltage[node]));
        ASSERT_NEAR(byLu.voltage[node], s.voltage[node], tolerance) << n.NodeName(node);
        ASSERT_NEAR(parts.sum[node], s.voltage[node], tolerance) << n.NodeName(node);
      }
    }
  }
}

// A Thevenin equivalent predicts the voltage across any load: put a load between two random
// nodes, take the equivalent with that load removed, and compare with the full solve.
TEST(CircuitTest, TheveninEquivalentReproducesTheLoadedVoltage) {
  std::mt19937 rng(7);
  for (int round = 0; round < 40; ++round) {
    Netlist n = testing::RandomNetwork(rng, {30, 20, 2, 3});
    std::uniform_int_distribution<int> pick(0, 30);
    const std::string a = "n" + std::to_string(1 + pick(rng) % 30);
    std::string b = pick(rng) % 4 == 0 ? "0" : "n" + std::to_string(1 + pick(rng) % 30);
    if (n.FindNode(a) == n.FindNode(b)) continue;
    const double load = std::pow(10.0, std::uniform_real_distribution<double>(0, 5)(rng));
    n.R("RL", a, b, load);
    const TheveninEquivalent eq = TheveninBetween(n, a, b, "RL");
    const Solution s = SolveNetlist(n);
    const double loaded = VoltageBetween(n, s, a, b);
    SCOPED_TRACE("round " + std::to_string(round) + " " + a + "-" + b);
    if (eq.rth == 0.0) {
      EXPECT_NEAR(loaded, eq.vth, 1e-9 * (1.0 + std::fabs(eq.vth)));
      EXPECT_FALSE(eq.in.has_value());
      continue;
    }
    EXPECT_GT(eq.rth, 0.0);
    EXPECT_NEAR(loaded, eq.vth * load / (load + eq.rth), 1e-9 * (1.0 + std::fabs(eq.vth)));
    EXPECT_NEAR(*eq.in * eq.rth, eq.vth, 1e-9 * (1.0 + std::fabs(eq.vth)));
  }
}

TEST(CircuitTest, TheveninNamesAndLoadAreChecked) {
  const Netlist n = Read("V1 a 0 10\nR1 a b 1k\nR2 b 0 1k\nR3 a 0 5\n");
  const TheveninEquivalent eq = TheveninBetween(n, "b", "0");
  EXPECT_NEAR(eq.vth, 5.0, 1e-12);
  EXPECT_NEAR(eq.rth, 500.0, 1e-9);
  EXPECT_NEAR(*eq.in, 0.01, 1e-14);
  const TheveninEquivalent open = TheveninBetween(n, "b", "0", "R2");
  EXPECT_NEAR(open.vth, 10.0, 1e-12);
  EXPECT_NEAR(open.rth, 1000.0, 1e-9);
  const TheveninEquivalent shorted = TheveninBetween(n, "a", "0");
  EXPECT_EQ(shorted.rth, 0.0);
  EXPECT_FALSE(shorted.in.has_value());

  const struct {
    const char *a, *b, *load, *message;
  } refused[] = {
      {"b", "x", "", "no node named x"},
      {"b", "B", "", "the two terminals b and B are the same node"},
      {"b", "0", "R9", "no element named R9"},
      {"b", "0", "R1", "the load R1 is not connected between b and 0"},
  };
  for (const auto& r : refused) {
    try {
      TheveninBetween(n, r.a, r.b, r.load);
      ADD_FAILURE() << r.message;
    } catch (const NetlistError& e) {
      EXPECT_EQ(std::string(e.what()), r.message);
    }
  }
  // Removing the load can leave a node with nothing else: that is named.
  const Netlist dangling = Read("V1 a 0 1\nR1 a b 1\n");
  EXPECT_THROW(TheveninBetween(dangling, "a", "b", "R1"), CircuitError);
}

TEST(CircuitTest, SuperpositionZeroesTheOtherSources) {
  // V1 alone: V2 shorted, I1 open; I1 alone: both voltage sources shorted.
  const Netlist n = Read("V1 s1 0 12\nR1 s1 a 1k\nR2 a s2 2k\nV2 s2 0 6\nI1 0 a 3m\n");
  const Superposition parts = SuperposeSources(Circuit(n));
  ASSERT_EQ(parts.terms.size(), 3u);
  const NodeId a = n.FindNode("a");
  EXPECT_NEAR(parts.terms[0].voltage[a], 8.0, 1e-12);
  EXPECT_NEAR(parts.terms[1].voltage[a], 2.0, 1e-12);
  EXPECT_NEAR(parts.terms[2].voltage[a], 2.0, 1e-12);  // 3 mA into 1k || 2k
  EXPECT_NEAR(parts.terms[0].voltage[n.FindNode("s2")], 0.0, 0.0);
  EXPECT_NEAR(parts.sum[a], 12.0, 1e-12);
}

}  // namespace
}  // namespace orvex::circuit
