// Random conversions through the whole program: every shown result reads back as the value
// computed, and the engine measures the computed network between each pair of terminals as
// it measures the given one. Replay a failure with ORVEX_SEED.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <random>
#include <string>

#include "Harness.h"
#include "PropertyInputs.h"
#include "SolverScenario.h"
#include "circuit/Circuit.h"
#include "circuit/TextbookCircuits.h"
#include "problems/ConversionProblem.h"
#include "quantities/Resistance.h"
#include "shell/PictureFiles.h"

namespace orvex::testing {
namespace {

struct Direction {
  const char* name;
  std::string menuKey;
  ConversionProblem Problems::*problem;
  circuit::Netlist (*given)(const ConversionProblem&);
  circuit::Netlist (*computed)(const ConversionProblem&);
  std::array<std::pair<int, int>, 3> echoes;
  std::array<std::pair<int, int>, 3> panel;
  std::array<std::pair<int, int>, 3> picture;
};

const Direction kDirections[] = {
    {"delta to wye",
     "1",
     &Problems::deltaToWye,
     DeltaToWyeNetlist,
     DeltaToWyeResultNetlist,
     {{{8, 15}, {12, 7}, {12, 22}}},
     {{{16, 41}, {17, 41}, {18, 41}}},
     {{{8, 54}, {8, 64}, {12, 59}}}},
    {"wye to delta",
     "2",
     &Problems::wyeToDelta,
     WyeToDeltaNetlist,
     WyeToDeltaResultNetlist,
     {{{8, 56}, {8, 66}, {12, 62}}},
     {{{16, 42}, {17, 42}, {18, 42}}},
     {{{8, 12}, {12, 4}, {12, 19}}}},
};

using Inputs = std::array<RandomEntry, 3>;

// The ratio of the largest to the smallest magnitude among the non-zero inputs.
double Spread(const Inputs& in) {
  double low = INFINITY, high = 0;
  for (const RandomEntry& entry : in) {
    if (entry.value == 0) continue;
    low = std::min(low, double(std::fabs(entry.value)));
    high = std::max(high, double(std::fabs(entry.value)));
  }
  return high == 0 ? 1 : high / low;
}

// Every other set keeps its magnitudes within six decades of each other, so that the
// engine's double-precision measurement stays sharper than the texts shown.
Inputs RandomInputs(std::mt19937_64& rng) {
  const bool close = std::uniform_int_distribution<int>(0, 1)(rng) == 0;
  for (;;) {
    Inputs in;
    for (RandomEntry& entry : in) entry = RandomValue(rng, FieldKind::kResistance, true);
    if (!close || Spread(in) <= 1e6) return in;
  }
}

std::string Keys(const Inputs& in) {
  std::string keys;
  for (const RandomEntry& entry : in) keys += "\x1b" + entry.text + "\r";
  return keys;
}

std::string Describe(const Inputs& in) {
  return in[0].text + " " + in[1].text + " " + in[2].text;
}

void Start(Harness& h, const Direction& d) {
  PageLibrary()
      .Page(page::kConversionsMenu, 'B', 0x31)
      .Page(page::kDeltaWye, 'P', 0x07)
      .Install(h.machine);
  h.machine.keyboard.Type("2" + d.menuKey + " ");
}

// The resistances between the terminals 1, 2 and 3 of a network in which each zero
// resistor joins its two nodes into one (the engine takes no zero resistor).
circuit::textbook::TerminalResistances Measure(const circuit::Netlist& network) {
  std::map<std::string, std::string> joined;
  auto find = [&](std::string node) {
    while (joined.count(node) != 0) node = joined[node];
    return node;
  };
  auto name = [&](circuit::NodeId id) {
    return id == circuit::kGround ? std::string("3") : std::string(network.NodeName(id));
  };
  for (const circuit::Element& e : network.Elements()) {
    std::string a = find(name(e.first)), b = find(name(e.second));
    if (e.value != 0 || a == b) continue;
    if (b == "3") std::swap(a, b);  // the reference stays itself
    joined[b] = a;
  }
  circuit::Netlist merged("3");
  for (const circuit::Element& e : network.Elements()) {
    const std::string a = find(name(e.first)), b = find(name(e.second));
    if (a != b) merged.R(e.name, a, b, e.value);
  }
  const circuit::Circuit circuit(merged, {.allowNegativeResistance = true});
  auto between = [&](const char* t1, const char* t2) {
    const std::string a = find(t1), b = find(t2);
    if (a == b) return 0.0;
    return circuit.ResistanceBetween(merged.FindNode(a), merged.FindNode(b));
  };
  return {between("1", "2"), between("1", "3"), between("2", "3")};
}

// The computed network measures as the given one between each pair of terminals, where the
// engine's measurement is sharp enough to tell (magnitudes within six decades) and the
// given network has an equivalent at all.
void CheckEquivalent(const Direction& d, const ConversionProblem& v, const Inputs& in) {
  if (Spread(in) > 1e6) return;
  for (const Failure& failure : v.failures) {
    if (failure.marker == kNoValueMarker) return;
  }
  double scale = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    scale += std::fabs(v.inputs[i]) + (v.failures[i].Failed() ? 0 : std::fabs(v.results[i]));
  }
  circuit::textbook::TerminalResistances given{}, computed{};
  try {
    given = Measure(d.given(v));
  } catch (const std::exception&) {
    return;  // no unique answer to measure against
  }
  computed = Measure(d.computed(v));
  const double slack = 2e-6 * scale;
  EXPECT_NEAR(computed.r12, given.r12, slack + 1e-6 * std::fabs(given.r12));
  EXPECT_NEAR(computed.r13, given.r13, slack + 1e-6 * std::fabs(given.r13));
  EXPECT_NEAR(computed.r23, given.r23, slack + 1e-6 * std::fabs(given.r23));
}

// What the screen must show for each result: the marker of a failure, else the value.
void CheckResults(const Harness& h, const Direction& d, const ConversionProblem& v) {
  for (std::size_t i = 0; i < 3; ++i) {
    for (const auto& [row, col] : {d.panel[i], d.picture[i]}) {
      const std::string shown = h.Text(row, col, kResistanceTextWidth);
      if (v.failures[i].Failed()) {
        std::string marker = v.failures[i].marker;
        marker.resize(kResistanceTextWidth, ' ');
        EXPECT_EQ(shown, marker);
      } else {
        ExpectShows(shown, "Ω", v.results[i], 0, "result " + std::to_string(i + 1));
      }
    }
  }
}

// Which results have no value, from the inputs alone: a zero sum of the deltas fails all
// three wye arms; a zero product sum of the wye fails all three deltas, a zero arm the delta
// across from it.
std::array<const char*, 3> ExpectedMarkers(const Direction& d, const Inputs& in) {
  const double a = in[0].value, b = in[1].value, c = in[2].value;
  if (d.problem == &Problems::deltaToWye) {
    if (a + b + c == 0) return {"---", "---", "---"};
    return {"", "", ""};
  }
  if (static_cast<float>(a * b + b * c + c * a) == 0) return {"---", "---", "---"};
  return {c == 0 ? "open" : "", b == 0 ? "open" : "", a == 0 ? "open" : ""};
}

TEST(ConversionsProperty, ResultsShowTheEquivalentTheEngineMeasures) {
  for (const Direction& d : kDirections) {
    for (std::uint64_t seed : EntrySeeds(200)) {
      std::mt19937_64 rng(seed);
      const Inputs in = RandomInputs(rng);
      SCOPED_TRACE(std::string(d.name) + " ORVEX_SEED=" + std::to_string(seed) + " " +
                   Describe(in));
      Harness h;
      Start(h, d);
      h.machine.keyboard.Type(Keys(in));
      h.Run();
      ASSERT_EQ(h.Text(25, 8, 1), "R");  // the result menu
      const ConversionProblem& v = h.problems.*d.problem;
      const std::array<const char*, 3> markers = ExpectedMarkers(d, in);
      for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(v.inputs[i], in[i].value);
        EXPECT_EQ(v.failures[i].marker, markers[i]) << "result " << i + 1;
        std::string echo = ResistanceEchoText(in[i].text);
        echo.resize(7, ' ');
        EXPECT_EQ(h.Text(d.echoes[i].first, d.echoes[i].second, 7), Cp437ToUtf8(echo));
      }
      CheckResults(h, d, v);
      CheckEquivalent(d, v, in);
      if (HasFailure()) return;
    }
  }
}

TEST(ConversionsProperty, RepeatEndsOnTheScreenOfAFreshRun) {
  for (const Direction& d : kDirections) {
    for (std::uint64_t seed : EntrySeeds(100)) {
      std::mt19937_64 rng(seed);
      const Inputs first = RandomInputs(rng);
      const Inputs second = RandomInputs(rng);
      SCOPED_TRACE(std::string(d.name) + " ORVEX_SEED=" + std::to_string(seed) + " first " +
                   Describe(first) + ", then " + Describe(second));
      Harness repeated;
      Start(repeated, d);
      repeated.machine.keyboard.Type(Keys(first) + "r" + Keys(second));
      repeated.Run();
      Harness fresh;
      Start(fresh, d);
      fresh.machine.keyboard.Type(Keys(second));
      fresh.Run();
      ASSERT_EQ(fresh.Text(25, 8, 1), "R");
      ExpectSameScreen(repeated, fresh);
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace orvex::testing
