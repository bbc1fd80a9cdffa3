// The engine against the circuit simulator from Debian (ngspice): hundreds of random small
// networks, joined into one netlist under distinct name prefixes so that a single simulator
// run solves them all.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "RandomNetwork.h"
#include "circuit/Circuit.h"

namespace orvex::circuit {
namespace {

// The shell's exit status is zero only when ngspice is found on the search path.
bool HaveNgspice() {
  return std::system("command -v ngspice >/dev/null 2>&1") == 0;
}

// Ground stays "0", so every network shares the one ground node. Any other node is made unique per
// network: node n3 of network 7 becomes "c7_n3".
std::string Prefixed(int network, std::string_view node) {
  return node == "0" ? "0" : "c" + std::to_string(network) + "_" + std::string(node);
}

// Writes one network's elements into the joint netlist.
void WriteNetwork(std::ostream& out, int network, const Netlist& n) {
  // The table is indexed by the kind's integer value, so it relies on Resistor, VoltageSource and
  // CurrentSource being 0, 1 and 2.
  static constexpr char kLetter[] = {'R', 'V', 'I'};
  // Seventeen significant digits give back each double exactly when the simulator reads it.
  out.precision(17);
  for (const Element& e : n.Elements()) {
    // The first letter of the name is replaced by the kind letter followed by the network number,
    // so R3 of network 7 is written as R7_3.
    out << kLetter[static_cast<int>(e.kind)] << network << "_" << e.name.substr(1) << " "
        << Prefixed(network, n.NodeName(e.first)) << " " << Prefixed(network, n.NodeName(e.second))
        << " " << e.value << "\n";
  }
}

// Runs the simulator on a netlist and reads back every "name = value" line it prints.
std::map<std::string, double> RunNgspice(const std::filesystem::path& netlist) {
  // -b runs ngspice in batch mode. Its stderr is discarded so that only printed results reach the
  // pipe.
  const std::string command = "ngspice -b " + netlist.string() + " 2>/dev/null";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  std::map<std::string, double> values;
  // An empty map is turned into a failure by the test.
  if (pipe == nullptr) return values;
  char line[512];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    char name[256];
    double value = 0.0;
    // Lines not of the form "name = number" are skipped. %255s keeps the name within its buffer.
    if (std::sscanf(line, "%255s = %lf", name, &value) == 2) values[name] = value;
  }
  ::pclose(pipe);
  return values;
}

TEST(NgspiceTest, RandomNetworksAgreeWithTheCircuitSimulator) {
  if (!HaveNgspice()) {
    GTEST_SKIP() << "ngspice is not installed (make deps installs it): no comparison made";
  }
  constexpr int kNetworks = 300;
  std::mt19937 rng(424242);
  std::vector<Netlist> networks;
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("orvex-ngspice-" + std::to_string(::getpid()) + ".cir");
  {
    std::ofstream out(file);
    out << "random networks\n";
    for (int k = 0; k < kNetworks; ++k) {
      std::uniform_int_distribution<int> size(2, 15);
      const int nodes = size(rng);
      networks.push_back(testing::RandomNetwork(rng, {nodes, nodes / 2 + 1, 1 + nodes / 5, 2}));
      WriteNetwork(out, k, networks.back());
    }
    // The control block runs the DC operating point and prints every node voltage and branch
    // current to 17 digits.
    out << ".control\nset numdgt=17\nop\nprint all\n.endc\n.end\n";
  }
  const std::map<std::string, double> simulated = RunNgspice(file);
  // The file is removed before any assertion can end the test early.
  std::filesystem::remove(file);
  ASSERT_FALSE(simulated.empty()) << "ngspice printed no results";

  int compared = 0;
  for (int k = 0; k < kNetworks; ++k) {
    const Netlist& n = networks[k];
    const Solution s = SolveNetlist(n);
    // Node 0 is ground and is not printed, so the loop starts at 1.
    for (NodeId node = 1; node < n.NodeCount(); ++node) {
      const auto found = simulated.find(Prefixed(k, n.NodeName(node)));
      ASSERT_NE(found, simulated.end()) << "network " << k << " node " << n.NodeName(node);
      // The tolerance is 1e-9 relative, plus 1e-12 absolute for voltages near zero.
      EXPECT_NEAR(s.voltage[node], found->second, 1e-9 * std::fabs(found->second) + 1e-12)
          << "network " << k << " node " << n.NodeName(node);
      ++compared;
    }
    for (ElementId id = 0; id < n.Elements().size(); ++id) {
      const Element& e = n.Elements()[id];
      if (e.kind != ElementKind::VoltageSource) continue;
      // Source currents are read from the simulator's lowercase "v<k>_<rest>#branch" entries.
      const std::string branch =
          "v" + std::to_string(k) + "_" + std::string(e.name.substr(1)) + "#branch";
      const auto found = simulated.find(branch);
      ASSERT_NE(found, simulated.end()) << branch;
      EXPECT_NEAR(s.current[id], found->second, 1e-9 * std::fabs(found->second) + 1e-12) << branch;
    }
  }
  // Each network has at least two non-ground nodes, so this checks that the node comparisons went
  // past that minimum.
  EXPECT_GT(compared, kNetworks * 2);
}

}  // namespace
}  // namespace orvex::circuit
