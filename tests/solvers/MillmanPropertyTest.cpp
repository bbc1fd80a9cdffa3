// Random Millman circuits through the whole program, each shown number, mark and arrow
// against the engine's nodal analysis. A failing case prints its seed; ORVEX_SEED=n
// replays it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "Harness.h"
#include "PropertyCases.h"
#include "SolverScenario.h"
#include "circuit/Errors.h"
#include "circuit/TextbookCircuits.h"
#include "quantities/ValueEntry.h"

namespace orvex::testing {
namespace {

struct MillmanCase {
  std::array<std::string, 3> v;
  std::array<std::string, 3> r;
  std::string Keys(const std::string& beforeEach = "") const {
    std::string keys;
    for (const std::string& text : v) keys += beforeEach + text + "\r";
    for (const std::string& text : r) keys += beforeEach + text + "\r";
    return keys;
  }
  std::string Trace() const {
    return "V " + v[0] + " " + v[1] + " " + v[2] + " R " + r[0] + " " + r[1] + " " + r[2];
  }
};

MillmanCase RandomMillman(std::uint32_t seed) {
  EntryTexts texts(seed);
  MillmanCase c;
  for (std::string& v : c.v) v = texts.Source(1e12);
  for (std::string& r : c.r) r = texts.Resistance(true);
  return c;
}

double Used(const std::string& text, FieldKind kind) {
  return static_cast<float>(CheckEntry(text, kind).value);
}

void Solve(Harness& h, const std::string& keys, bool conventional = false) {
  InstallProjectArt(h);
  if (conventional) h.program.convention = CurrentConvention::kConventional;
  RunWithKeys(h, "4 " + keys);
}

TEST(MillmanProperty, ShownValuesMarksAndArrowAgreeWithNodalAnalysis) {
  for (std::uint32_t seed : PropertySeeds(300)) {
    const MillmanCase c = RandomMillman(seed);
    SCOPED_TRACE("ORVEX_SEED=" + std::to_string(seed) + " " + c.Trace());
    Harness h;
    Solve(h, c.Keys());
    std::array<double, 3> v{};
    std::array<double, 3> r{};
    for (std::size_t i = 0; i < 3; ++i) {
      v[i] = Used(c.v[i], FieldKind::kSource);
      r[i] = Used(c.r[i], FieldKind::kResistance);
    }
    // Source marks follow the signs; the picture shows magnitudes.
    for (std::size_t i = 0; i < 3; ++i) {
      const int col = 8 + 11 * static_cast<int>(i);
      EXPECT_EQ(h.Text(15, col, 1) + h.Text(18, col, 1), v[i] < 0 ? "-+" : "+-");
      EXPECT_NE(h.Text(17, col + 1, 1), "-");
    }
    const std::string line = h.Text(11, 51, 27);
    const std::string current = h.Text(12, 61, 17);
    if (std::find(r.begin(), r.end(), 0.0) != r.end()) {
      EXPECT_EQ(line.substr(9, 3), "---");
      EXPECT_EQ(current.substr(0, 3), "---");
      EXPECT_EQ(h.Text(13, 21, 1), " ");
      continue;
    }
    const circuit::Netlist n = circuit::textbook::Millman(v[0], v[1], v[2], r[0], r[1], r[2]);
    circuit::Solution s;
    try {
      s = circuit::SolveNetlist(n);
    } catch (const circuit::PrecisionError&) {
      continue;  // conductances too far apart for the engine: no reference to compare with
    }
    const double vxy = circuit::NodeVoltage(n, s, "x");
    const double down = -circuit::ElementCurrent(n, s, "R2");
    const double scale = std::max({std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2])});
    const double noiseV = 1e-9 * scale;
    const double noiseI = noiseV / *std::min_element(r.begin(), r.end());
    const auto shownV = ShownValue(line.substr(9), "V");
    const auto shownPicture = ShownValue(h.Text(12, 33, 8), "V");
    const auto shownI = ShownValue(current, "A");
    ASSERT_TRUE(shownV && shownPicture && shownI) << line << "|" << current;
    const double signedV = line.substr(8, 1) == "-" ? -*shownV : *shownV;
    EXPECT_TRUE(Agrees(signedV, vxy, noiseV)) << line << " " << vxy;
    EXPECT_TRUE(Agrees(*shownPicture, std::fabs(vxy), noiseV)) << h.Text(12, 32, 9);
    EXPECT_TRUE(Agrees(*shownI, std::fabs(down), noiseI)) << current << " " << down;
    if (std::fabs(vxy) > noiseV) {
      EXPECT_EQ(h.Text(7, 36, 1) + h.Text(18, 36, 1), vxy < 0 ? "-+" : "+-");
    }
    // Electron flow: electrons run up branch 2 while the current runs down.
    if (std::fabs(down) > noiseI) {
      EXPECT_EQ(h.Text(13, 21, 1), down > 0 ? "↑" : "↓");
    }
    if (*shownI == 0) {
      EXPECT_EQ(h.Text(13, 21, 1), " ");
    }
    EXPECT_EQ(h.Text(12, 41, 1), "│");
  }
}

// A repeat ends on exactly the screen a fresh run with the same values shows.
TEST(MillmanProperty, RepeatEndsOnTheFreshRunsScreen) {
  for (std::uint32_t seed : PropertySeeds(100)) {
    const MillmanCase first = RandomMillman(seed);
    const MillmanCase second = RandomMillman(seed + 100000);
    SCOPED_TRACE("ORVEX_SEED=" + std::to_string(seed) + " " + first.Trace() + " then " +
                 second.Trace());
    Harness repeated;
    // Esc empties a field that opens with the previous text.
    Solve(repeated, first.Keys() + "r" + second.Keys("\x1b"));
    Harness fresh;
    Solve(fresh, second.Keys());
    ExpectSameScreen(repeated, fresh);
  }
}

// The convention switch turns the arrow round and names itself in the legend; nothing else
// on the screen changes.
TEST(MillmanProperty, ConventionReversesOnlyTheArrowAndTheLegend) {
  for (std::uint32_t seed : PropertySeeds(50)) {
    const MillmanCase c = RandomMillman(seed);
    SCOPED_TRACE("ORVEX_SEED=" + std::to_string(seed) + " " + c.Trace());
    Harness electrons;
    Solve(electrons, c.Keys());
    Harness conventional;
    Solve(conventional, c.Keys(), true);
    const std::string arrow = electrons.Text(13, 21, 1);
    EXPECT_EQ(conventional.Text(13, 21, 1), arrow == "↑" ? "↓" : arrow == "↓" ? "↑" : arrow);
    EXPECT_EQ(electrons.Text(20, 3, 27), "Arrow: electron flow       ");
    EXPECT_EQ(conventional.Text(20, 3, 27), "Arrow: conventional current");
    ExpectSameScreen(electrons, conventional, [](int row, int col) {
      return (row == 13 && col == 21) || (row == 20 && col >= 3 && col <= 29);
    });
  }
}

}  // namespace
}  // namespace orvex::testing
