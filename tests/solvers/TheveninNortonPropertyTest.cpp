// Random inputs through the headless program, every shown number and mark against the
// engine's solve of the same circuit. A failing case prints its seed; ORVEX_SEED=<n>
// replays that one case.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Harness.h"
#include "PropertyCases.h"
#include "SolverScenario.h"
#include "circuit/Circuit.h"
#include "circuit/Errors.h"
#include "core/Cp437.h"
#include "problems/TheveninNortonProblem.h"
#include "solvers/TheveninSolutions.h"

namespace orvex::testing {
namespace {

struct Inputs {
  char polarity = '1';
  std::string r1, r2, r3, v1, v2;
  bool norton = false;
  bool conventional = false;
};

// A resistance as a four-character entry over 1e-9 .. 9e11 ohms; now and then negative.
std::string RandomResistance(std::mt19937& rng) {
  const int digit = std::uniform_int_distribution<int>(1, 9)(rng);
  const int exponent = std::uniform_int_distribution<int>(-9, 11)(rng);
  // "-5e-9" would not fit the field.
  const bool negative =
      exponent >= 0 && exponent < 10 && std::uniform_int_distribution<int>(0, 9)(rng) == 0;
  std::string text = std::to_string(digit) + "e" + std::to_string(exponent);
  return negative ? "-" + text : text;
}

// A source value over 1 pV .. 600 V with either sign, some zeros.
std::string RandomSource(std::mt19937& rng) {
  static const char* kLetters[] = {"p", "n", "u", "m", ""};
  const int pick = std::uniform_int_distribution<int>(0, 11)(rng);
  if (pick == 0) return "0";
  const int digits = std::uniform_int_distribution<int>(1, 599)(rng);
  const char* letter = kLetters[std::uniform_int_distribution<int>(0, 4)(rng)];
  std::string text = std::to_string(digits > 99 && *letter ? digits / 10 : digits) + letter;
  if (pick < 4 && text.size() < 4) text = "-" + text;
  return text;
}

// The ratio of the largest to the smallest resistance magnitude.
double Spread(const Inputs& in) {
  double low = 1e300, high = 0;
  for (const std::string* r : {&in.r1, &in.r2, &in.r3}) {
    const double ohms = std::fabs(std::strtod(r->c_str(), nullptr));
    low = std::min(low, ohms);
    high = std::max(high, ohms);
  }
  return high / low;
}

Inputs RandomInputs(std::mt19937& rng, bool ordinary) {
  Inputs in;
  in.polarity = static_cast<char>('1' + std::uniform_int_distribution<int>(0, 3)(rng));
  // The engine solves in double precision with conductances: resistances further apart
  // than 1e12 make its own answer inexact, so they are left out.
  do {
    for (std::string* r : {&in.r1, &in.r2, &in.r3}) {
      do *r = RandomResistance(rng);
      while (ordinary && (*r)[0] == '-');
    }
  } while (Spread(in) > 1e12);
  for (std::string* v : {&in.v1, &in.v2}) {
    do *v = RandomSource(rng);
    while (ordinary && ((*v)[0] == '-' || *v == "0"));
  }
  in.norton = std::uniform_int_distribution<int>(0, 1)(rng) == 1;
  in.conventional = !ordinary && std::uniform_int_distribution<int>(0, 3)(rng) == 0;
  return in;
}

CurrentConvention ConventionFor(const Inputs& in) {
  return in.conventional ? CurrentConvention::kConventional : CurrentConvention::kElectronFlow;
}

std::string Describe(const Inputs& in) {
  return std::string("case ") + in.polarity + " R1=" + in.r1 + " R2=" + in.r2 + " R3=" + in.r3 +
         " V1=" + in.v1 + " V2=" + in.v2 + (in.norton ? " N" : " T") +
         (in.conventional ? " conventional" : "");
}

void TypePass(ScriptedKeyboard& keys, const Inputs& in, bool clearFields) {
  keys.Type(std::string(1, in.polarity));
  for (const std::string* value : {&in.r1, &in.r2, &in.r3, &in.v1, &in.v2}) {
    if (clearFields) keys.Type("\x1b");
    keys.Type(*value + "\r");
  }
  keys.Type(in.norton ? "n" : "t");
}

void Install(Harness& h) {
  InstallPicture(h.machine, page::kTheveninNorton, kPictureCell);
  InstallPicture(h.machine, page::kTheveninEquivalent, MakeCell('T', 0x20), 6, 39);
  InstallPicture(h.machine, page::kNortonEquivalent, MakeCell('N', 0x30), 6, 39);
}

// The value of a shown text ("  8.333mA", "7.50V", " 500.000Ω", "1.2E-20A"), or none for
// a marker.
std::optional<double> Parse(std::string text) {
  for (const char* unit : {"A", "V", "Ω"}) {
    const std::size_t at = text.rfind(unit);
    if (at != std::string::npos) text = text.substr(0, at);
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  double scale = 1;
  static const std::vector<std::pair<std::string, double>> kPrefixes = {
      {"f", 1e-15}, {"p", 1e-12}, {"n", 1e-9}, {"µ", 1e-6}, {"m", 1e-3},
      {"k", 1e3},   {"M", 1e6},   {"G", 1e9},  {"T", 1e12}};
  for (const auto& [prefix, factor] : kPrefixes) {
    if (text.size() >= prefix.size() &&
        text.compare(text.size() - prefix.size(), prefix.size(), prefix) == 0) {
      text.resize(text.size() - prefix.size());
      scale = factor;
      break;
    }
  }
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return std::nullopt;
  return number * scale;
}

struct Oracle {
  double i1, i2, i3, vth, rth, vab;
};

std::optional<Oracle> Solve(const TheveninNortonProblem& v) {
  try {
    const circuit::Netlist n = TheveninNortonNetlist(v);
    circuit::SolveOptions options;
    options.allowNegativeResistance = true;
    const circuit::Solution s = circuit::SolveNetlist(n, options);
    const circuit::Circuit open(n, options, n.FindElement("R3"));
    const circuit::Solution o = open.Solve();
    return Oracle{circuit::ElementCurrent(n, s, "R1"),
                  circuit::ElementCurrent(n, s, "R2"),
                  circuit::ElementCurrent(n, s, "R3"),
                  circuit::NodeVoltage(n, o, "a"),
                  open.ResistanceBetween(n.FindNode("a"), circuit::kGround),
                  circuit::NodeVoltage(n, s, "a")};
  } catch (const circuit::PrecisionError&) {
    throw;  // a solution the engine cannot resolve is no reference
  } catch (const std::exception&) {
    return std::nullopt;  // no single solution: the screen must show markers
  }
}

// A shown magnitude against the oracle's value, to the digits the text keeps.
void ExpectShown(const Harness& h, int row, int col, int width, bool computed, double expected,
                 double relative, double absolute, const char* what) {
  const std::string text = Cp437ToUtf8(h.program.screen.TextAt(row, col, width));
  const std::optional<double> shown = Parse(h.Text(row, col, width));
  if (!computed) {
    EXPECT_EQ(text.substr(0, 3), "---") << what;
    return;
  }
  ASSERT_TRUE(shown.has_value()) << what << ": " << h.Text(row, col, width);
  // Outside 1e-15 .. 1e15 the texts fall back to a short exponent form.
  const bool plain = std::fabs(expected) >= 1e-15 && std::fabs(expected) < 1e15;
  EXPECT_NEAR(*shown, expected, (plain ? relative : 5e-2) * std::fabs(expected) + absolute)
      << what << ": " << h.Text(row, col, width);
}

constexpr char kRight = 26, kLeft = 27, kUp = 24, kDown = 25;

void CheckScreen(const Harness& h, const Inputs& in) {
  const TheveninNortonProblem& v = h.problems.theveninNorton;
  std::optional<Oracle> oracle;
  try {
    oracle = Solve(v);
  } catch (const circuit::PrecisionError&) {
    return;
  }
  using R = TheveninResult;
  if (!oracle) {
    EXPECT_FALSE(v.Computed(R::kI1) && v.Computed(R::kVth) && v.Computed(R::kRth));
    return;
  }
  const Oracle& o = *oracle;
  const double scale = std::max({std::fabs(o.i1), std::fabs(o.i2), std::fabs(o.i3)});
  const std::array<double, 3> currents = {o.i1, o.i2, o.i3};
  const std::array<std::array<int, 2>, 3> slots = {{{7, 10}, {7, 28}, {10, 24}}};
  const std::array<std::array<int, 2>, 3> arrows = {{{5, 14}, {5, 32}, {9, 21}}};
  // Conventional current of a positive I1 runs right, of I2 left, of I3 down.
  const std::array<std::array<char, 2>, 3> glyphs = {
      {{kRight, kLeft}, {kLeft, kRight}, {kDown, kUp}}};
  for (std::size_t i = 0; i < 3; ++i) {
    const R result = static_cast<R>(i);
    ExpectShown(h, slots[i][0], slots[i][1], 8, v.Computed(result), std::fabs(currents[i]), 2e-3,
                1e-7 * scale, "current");
    if (!v.Computed(result)) continue;
    const CellWord cell = h.program.screen.At(arrows[i][0], arrows[i][1]);
    if (v.Value(result) == 0) {
      EXPECT_EQ(cell, kPictureCell) << "arrow beside a zero current " << i + 1;
    } else if (std::fabs(currents[i]) > 1e-6 * scale) {
      const bool positiveConventional = currents[i] > 0;
      const bool pointsPositive = positiveConventional == in.conventional;
      const char expected = glyphs[i][pointsPositive ? 0 : 1];
      EXPECT_EQ(static_cast<char>(cell & 0xFF), expected) << "arrow " << i + 1;
      EXPECT_EQ(CellAttr(cell), 138);
    }
  }
  const bool positiveNetwork = v.r1 > 0 && v.r2 > 0 && v.r3 > 0;
  if (positiveNetwork && v.Computed(R::kVth) && v.Computed(R::kVab)) {
    EXPECT_LE(std::fabs(v.vab), std::fabs(v.vth)) << "Vab beyond Vth";
  }
  if (in.norton) {
    const double in_ = o.vth / o.rth;
    ExpectShown(h, 19, 5, 8, v.Computed(R::kIn), std::fabs(in_), 2e-3, 1e-30, "In");
    ExpectShown(h, 19, 32, 8, v.Computed(R::kIR3), std::fabs(o.i3), 2e-3, 1e-7 * scale, "IR3");
    if (v.Computed(R::kIn) && std::fabs(in_) > 0) {
      EXPECT_EQ(h.program.screen.At(17, 4) & 0xFF, in_ > 0 ? kUp : kDown) << "Norton arrow";
    }
  } else {
    ExpectShown(h, 18, 6, 9, v.Computed(R::kVth), std::fabs(o.vth), 1e-2, 1e-30, "Vth");
    ExpectShown(h, 19, 33, 9, v.Computed(R::kVab), std::fabs(o.vab), 1e-2, 1e-30, "Vab");
    ExpectShown(h, 17, 15, 9, v.Computed(R::kRth), o.rth, 2e-3, 1e-30, "Rth");
    if (v.Computed(R::kVth) && o.vth != 0) {
      EXPECT_EQ(h.Text(16, 6, 1), o.vth > 0 ? "+" : "-") << "Vth polarity";
    }
  }
}

std::vector<unsigned> Seeds(unsigned count) {
  if (const char* seed = std::getenv("ORVEX_SEED")) {
    return {static_cast<unsigned>(std::strtoul(seed, nullptr, 10))};
  }
  std::vector<unsigned> seeds;
  for (unsigned i = 1; i <= count; ++i) seeds.push_back(i * 7919);
  return seeds;
}

std::string SeedTrace(unsigned seed, const Inputs& in) {
  return "ORVEX_SEED=" + std::to_string(seed) + " " + Describe(in);
}

Harness* Fresh(Harness& h, const Inputs& in) {
  Install(h);
  h.program.convention = ConventionFor(in);
  h.machine.keyboard.Type("1");
  TypePass(h.machine.keyboard, in, false);
  h.Run();
  return &h;
}

TEST(TheveninNortonProperty, EveryShownNumberAndMarkAgreesWithTheEngine) {
  for (unsigned seed : Seeds(200)) {
    std::mt19937 rng(seed);
    const Inputs in = RandomInputs(rng, false);
    SCOPED_TRACE(SeedTrace(seed, in));
    Harness h;
    Fresh(h, in);
    CheckScreen(h, in);
    if (::testing::Test::HasFailure()) break;
  }
}

// With positive values the arrow table of the polarity cases picks the same arrows as the
// signs of the currents, wherever it picks a pattern at all.
TEST(TheveninNortonProperty, ArrowTableAgreesWithTheSignsForOrdinaryInputs) {
  int patterns = 0;
  for (unsigned seed : Seeds(200)) {
    std::mt19937 rng(seed);
    const Inputs in = RandomInputs(rng, true);
    SCOPED_TRACE(SeedTrace(seed, in));
    Harness h;
    Fresh(h, in);
    const TheveninNortonProblem& v = h.problems.theveninNorton;
    const auto pattern =
        SelectArrowPattern(v.polarity, std::fabs(v.i1), std::fabs(v.i2), std::fabs(v.i3));
    if (!pattern || v.i1 == 0 || v.i2 == 0 || v.i3 == 0) continue;
    ++patterns;
    const std::array<char, 3> glyphs = ArrowGlyphs(*pattern);
    EXPECT_EQ(static_cast<char>(h.program.screen.At(5, 14) & 0xFF), glyphs[0]);
    EXPECT_EQ(static_cast<char>(h.program.screen.At(5, 32) & 0xFF), glyphs[1]);
    EXPECT_EQ(static_cast<char>(h.program.screen.At(9, 21) & 0xFF), glyphs[2]);
    if (::testing::Test::HasFailure()) break;
  }
  if (!std::getenv("ORVEX_SEED")) {
    EXPECT_GT(patterns, 100);
  }
}

// The arrow glyph pointing the other way; any other cell as it is.
CellWord Reversed(CellWord cell) {
  const char glyph = static_cast<char>(cell & 0xFF);
  const char turned = glyph == kRight  ? kLeft
                      : glyph == kLeft ? kRight
                      : glyph == kUp   ? kDown
                      : glyph == kDown ? kUp
                                       : glyph;
  return MakeCell(static_cast<std::uint8_t>(turned), CellAttr(cell));
}

// The legend under the circuit: the picture's own for electron flow, replaced for the other.
constexpr int kLegendRow = 14;
const std::string kElectronLegend = "Blinking arrows: electron flow (- to +)";
const std::string kConventionalLegend = "Blinking arrows: conventional current  ";

// With the project's pictures, so that the legend and every other cell are the real ones:
// the same run in the other convention turns each branch arrow round and names itself in
// the legend; nothing else on the screen changes, in every polarity case and either panel.
TEST(TheveninNortonProperty, ConventionReversesOnlyTheBranchArrowsAndTheLegend) {
  const std::array<std::array<int, 2>, 3> arrows = {{{5, 14}, {5, 32}, {9, 21}}};
  for (unsigned seed : Seeds(80)) {
    std::mt19937 rng(seed);
    Inputs in = RandomInputs(rng, false);
    in.polarity = static_cast<char>('1' + seed % 4);
    for (bool norton : {false, true}) {
      in.norton = norton;
      SCOPED_TRACE(SeedTrace(seed, in));
      std::array<Harness, 2> runs;
      for (bool conventional : {false, true}) {
        Harness& h = runs[conventional ? 1 : 0];
        InstallProjectArt(h);
        h.program.convention =
            conventional ? CurrentConvention::kConventional : CurrentConvention::kElectronFlow;
        h.machine.keyboard.Type("1");
        TypePass(h.machine.keyboard, in, false);
        h.Run();
      }
      const Harness& electrons = runs[0];
      const Harness& conventional = runs[1];
      for (const auto& [row, col] : arrows) {
        EXPECT_EQ(conventional.program.screen.At(row, col),
                  Reversed(electrons.program.screen.At(row, col)))
            << "arrow at " << row << "," << col;
      }
      const int width = static_cast<int>(kElectronLegend.size());
      EXPECT_EQ(electrons.Text(kLegendRow, 3, width), kElectronLegend);
      EXPECT_EQ(conventional.Text(kLegendRow, 3, width), kConventionalLegend);
      for (int col = 3; col < 3 + width; ++col) {
        EXPECT_EQ(electrons.Attr(kLegendRow, col), conventional.Attr(kLegendRow, col)) << col;
      }
      ExpectSameScreen(electrons, conventional, [&](int row, int col) {
        if (row == kLegendRow && col >= 3 && col < 3 + width) return true;
        for (const auto& [arrowRow, arrowCol] : arrows) {
          if (row == arrowRow && col == arrowCol) return true;
        }
        return false;
      });
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// A repeat with new values ends on the screen a fresh run with those values shows (the
// clock aside).
TEST(TheveninNortonProperty, RepeatEndsOnTheScreenOfAFreshRun) {
  for (unsigned seed : Seeds(100)) {
    std::mt19937 rng(seed);
    const Inputs first = RandomInputs(rng, false);
    Inputs second = RandomInputs(rng, false);
    second.conventional = first.conventional;
    SCOPED_TRACE(SeedTrace(seed, first) + " then " + Describe(second));
    Harness repeated;
    Install(repeated);
    repeated.program.convention = ConventionFor(first);
    repeated.machine.keyboard.Type("1");
    TypePass(repeated.machine.keyboard, first, false);
    repeated.machine.keyboard.Type("r");
    TypePass(repeated.machine.keyboard, second, true);
    repeated.Run();
    Harness fresh;
    Fresh(fresh, second);
    // The repeat wipes row 25 to blanks; the corners beside the result menu show the test
    // picture's cells in a fresh run (the real picture is blank there).
    ExpectSameScreen(repeated, fresh,
                     [](int row, int col) { return row == 25 && (col <= 2 || col >= 79); });
  }
}

}  // namespace
}  // namespace orvex::testing
