// Random bridges through the whole program, each shown number against the engine's nodal
// analysis of the drawn circuit. A failing case prints its seed; ORVEX_SEED=n replays it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Harness.h"
#include "PropertyCases.h"
#include "SolverScenario.h"
#include "circuit/Errors.h"
#include "circuit/TextbookCircuits.h"
#include "quantities/ValueEntry.h"
#include "shell/PictureFiles.h"

namespace orvex::testing {
namespace {

struct BridgeCase {
  std::string vs;
  std::array<std::string, 5> r;  // R1 to R5
  std::string Keys() const {
    std::string keys = vs + "\r";
    for (const std::string& text : r) keys += text + "\r";
    return keys;
  }
  std::string Trace() const {
    std::string trace = "Vs " + vs;
    for (std::size_t i = 0; i < r.size(); ++i) trace += " R" + std::to_string(i + 1) + " " + r[i];
    return trace;
  }
};

BridgeCase RandomBridge(std::uint32_t seed) {
  EntryTexts texts(seed);
  BridgeCase c;
  do {
    c.vs = texts.Source(600);
  } while (CheckEntry(c.vs, FieldKind::kSource).value > 600);
  for (std::string& r : c.r) r = texts.Resistance(true);
  return c;
}

double Used(const std::string& text, FieldKind kind) {
  return static_cast<float>(CheckEntry(text, kind).value);
}

// The cells a run may write: the picture's value slots and marks, the entry fields, the
// result slots, the clock and row 25. Everything else must be the same for every input.
bool InSlot(int row, int col) {
  struct Slot {
    int row, first, last;
  };
  static const Slot kSlots[] = {{8, 34, 40}, {17, 34, 40}, {8, 17, 23},  {17, 17, 23}, {13, 26, 32},
                                {13, 9, 15}, {11, 8, 8},   {14, 8, 8},   {5, 71, 77},  {7, 66, 77},
                                {9, 61, 77}, {10, 62, 77}, {22, 33, 47}, {25, 1, 80}};
  for (const Slot& s : kSlots) {
    if (row == s.row && col >= s.first && col <= s.last) return true;
  }
  return false;
}

void Solve(Harness& h, const std::string& keys) {
  InstallProjectArt(h);
  RunWithKeys(h, "3 " + keys);
}

// Va-Vb and IR5 as shown agree with the engine's solution of the same bridge; a bridge whose
// conductances lie too far apart for the engine leaves nothing to compare with.
void ExpectShownAsTheEngineSolves(double vs, const std::array<double, 5>& r, const std::string& vab,
                                  const std::string& ir5) {
  const circuit::Netlist n = circuit::textbook::Bridge(vs, r[0], r[1], r[2], r[3], r[4]);
  circuit::Solution s;
  try {
    s = circuit::SolveNetlist(n);
  } catch (const circuit::PrecisionError&) {
    return;
  }
  const double exactV = circuit::VoltageBetween(n, s, "a", "b");
  const double exactI = circuit::ElementCurrent(n, s, "R5");
  const auto shownV = ShownValue(vab, "V");
  const auto shownI = ShownValue(ir5, "A");
  ASSERT_TRUE(shownV.has_value()) << vab;
  ASSERT_TRUE(shownI.has_value()) << ir5;
  // The screen shows magnitudes; rounding noise lies far below the source's scale.
  EXPECT_TRUE(Agrees(*shownV, std::fabs(exactV), 1e-9 * std::fabs(vs))) << vab << exactV;
  const double noiseI = 1e-9 * std::fabs(vs) / *std::min_element(r.begin(), r.end());
  EXPECT_TRUE(Agrees(*shownI, std::fabs(exactI), noiseI)) << ir5 << exactI;
}

TEST(BridgeProperty, ShownValuesAgreeWithNodalAnalysis) {
  Harness reference;
  Solve(reference, BridgeCase{"12", {"1k", "2k", "2k", "1k", "500"}}.Keys());
  for (std::uint32_t seed : PropertySeeds(300)) {
    const BridgeCase c = RandomBridge(seed);
    SCOPED_TRACE("ORVEX_SEED=" + std::to_string(seed) + " " + c.Trace());
    Harness h;
    Solve(h, c.Keys());
    const double vs = Used(c.vs, FieldKind::kSource);
    std::array<double, 5> r{};
    for (std::size_t i = 0; i < 5; ++i) r[i] = Used(c.r[i], FieldKind::kResistance);
    const std::string vab = h.Text(9, 61, 17);
    const std::string ir5 = h.Text(10, 62, 16);
    if (r[2] + r[3] == 0 || r[0] + r[1] == 0) {
      EXPECT_EQ(vab.substr(0, 5), "short");
      EXPECT_EQ(ir5.substr(0, 5), "short");
    } else if (std::find(r.begin(), r.end(), 0.0) == r.end()) {
      ExpectShownAsTheEngineSolves(vs, r, vab, ir5);
    }
    // The source's marks follow its sign, and its text is the magnitude.
    EXPECT_EQ(h.Text(11, 8, 1) + h.Text(14, 8, 1), vs < 0 ? "-+" : "+-");
    EXPECT_EQ(h.Text(13, 9, 1) == "-", false);
    ExpectSameScreen(h, reference, InSlot);
  }
}

// A repeat ends on exactly the screen a fresh run with the same values shows.
TEST(BridgeProperty, RepeatEndsOnTheFreshRunsScreen) {
  for (std::uint32_t seed : PropertySeeds(100)) {
    const BridgeCase first = RandomBridge(seed);
    const BridgeCase second = RandomBridge(seed + 100000);
    SCOPED_TRACE("ORVEX_SEED=" + std::to_string(seed) + " " + first.Trace() + " then " +
                 second.Trace());
    Harness repeated;
    // Esc empties a field that opens with the previous text.
    std::string again = "\x1b" + second.vs + "\r";
    for (const std::string& text : second.r) again += "\x1b" + text + "\r";
    Solve(repeated, first.Keys() + "r" + again);
    Harness fresh;
    Solve(fresh, second.Keys());
    ExpectSameScreen(repeated, fresh);
  }
}

}  // namespace
}  // namespace orvex::testing
