// The engine's checks of a worked solution: each closes on the engine's own solution, and a
// value put wrong fails exactly the checks that sum it.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "circuit/TextbookCircuits.h"
#include "problems/Checks.h"

namespace orvex {
namespace {

namespace tb = circuit::textbook;

// The name of a check: its text up to the colon ("KCL at a", "KVL round Vs-R3-R4").
std::string NameOf(const WorkedLine& line) {
  return line.text.substr(0, line.text.find(':'));
}

// The unbalanced bridge's checks: KCL at each node, KVL round its three loops, the power.
std::vector<WorkedLine> BridgeChecks(const circuit::Netlist& n, const circuit::Solution& s) {
  std::vector<WorkedLine> lines = CurrentLawChecks(n, s);
  for (const Loop& loop : std::vector<Loop>{{{"Vs", "0"}, {"R3", "top"}, {"R4", "a"}},
                                            {{"Vs", "0"}, {"R1", "top"}, {"R2", "b"}},
                                            {{"R3", "top"}, {"R5", "a"}, {"R1", "b"}}}) {
    lines.push_back(VoltageLawCheck(n, s, loop));
  }
  lines.push_back(PowerBalanceCheck(n, s));
  return lines;
}

std::set<std::string> Failing(const std::vector<WorkedLine>& lines) {
  std::set<std::string> failing;
  for (const WorkedLine& line : lines) {
    EXPECT_EQ(line.kind, WorkedLine::Kind::kCheck) << line.text;
    if (!line.passed) failing.insert(NameOf(line));
  }
  return failing;
}

TEST(EngineChecks, AWrongCurrentFailsTheChecksThatSumIt) {
  const circuit::Netlist n = tb::Bridge(12, 1e3, 2e3, 2e3, 1e3, 500);
  const circuit::Solution solved = circuit::SolveNetlist(n);
  ASSERT_EQ(Failing(BridgeChecks(n, solved)), std::set<std::string>{});
  struct Case {
    const char* element;
    double factor;  // the engine's current times this
    std::set<std::string> failing;
  };
  const Case cases[] = {
      {"R5", 1 + 1e-6, {"KCL at a", "KCL at b", "KVL round R3-R5-R1", "Power balance"}},
      {"R4", 1 - 1e-6, {"KCL at a", "KCL at 0", "KVL round Vs-R3-R4", "Power balance"}},
      // A source's current enters no loop: its drop is its value.
      {"Vs", 1 + 1e-6, {"KCL at top", "KCL at 0", "Power balance"}},
      {"R1", -1, {"KCL at top", "KCL at b", "KVL round Vs-R1-R2", "KVL round R3-R5-R1"}},
  };
  for (const Case& c : cases) {
    circuit::Solution wrong = solved;
    wrong.current[n.FindElement(c.element)] *= c.factor;
    EXPECT_EQ(Failing(BridgeChecks(n, wrong)), c.failing) << c.element << " times " << c.factor;
  }
}

// A loop walked through an element the wrong way round sums its drop with the wrong sign.
TEST(EngineChecks, ALoopWalkedAgainstAnElementFails) {
  const circuit::Netlist n = tb::Bridge(12, 1e3, 2e3, 2e3, 1e3, 500);
  const circuit::Solution s = circuit::SolveNetlist(n);
  EXPECT_TRUE(VoltageLawCheck(n, s, {{"Vs", "0"}, {"R3", "top"}, {"R4", "a"}}).passed);
  EXPECT_FALSE(VoltageLawCheck(n, s, {{"Vs", "0"}, {"R3", "a"}, {"R4", "a"}}).passed);
  EXPECT_EQ(VoltageLawCheck(n, s, {{"Vs", "0"}, {"R3", "top"}, {"R4", "a"}}).text.substr(0, 42),
            "KVL round Vs-R3-R4: voltages add to 0, res");
}

// A sum closes when what is left is within rounding of the sizes summed, however small the
// terms themselves are.
TEST(EngineChecks, ASumClosesWithinTheRoundingOfItsSizes) {
  struct Case {
    std::vector<std::pair<double, double>> terms;  // term, size
    bool closes;
  };
  const Case cases[] = {
      {{}, true},
      {{{0, 0}, {0, 0}}, true},
      {{{1.0, 1.0}, {-1.0 + 1e-12, 1.0}}, true},
      {{{1.0, 1.0}, {-1.0 + 1e-6, 1.0}}, false},
      // Small terms computed from large sizes: rounding of the sizes is allowed for.
      {{{1e-3, 1e3}, {-1e-3 + 1e-10, 1e3}}, true},
      {{{1e-3, 1e-3}, {-1e-3 + 1e-10, 1e-3}}, false},
  };
  for (const Case& c : cases) {
    CheckedSum sum;
    for (const auto& [term, size] : c.terms) sum.Add(term, size);
    const WorkedLine line = sum.Check("sum", "A");
    EXPECT_EQ(line.passed, c.closes) << line.text;
    EXPECT_TRUE(line.text.starts_with("sum, residual ")) << line.text;
  }
}

}  // namespace
}  // namespace orvex
