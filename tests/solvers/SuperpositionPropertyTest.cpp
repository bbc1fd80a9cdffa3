// Random superposition problems through the whole program, read back from the screen and
// held against the engine's solve of the drawn circuit. Replay a failure with ORVEX_SEED.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "Harness.h"
#include "PropertyInputs.h"
#include "SolverScenario.h"
#include "circuit/Circuit.h"
#include "circuit/Errors.h"
#include "circuit/TextbookCircuits.h"
#include "quantities/Resistance.h"
#include "shell/PictureFiles.h"

namespace orvex::testing {
namespace {

struct Inputs {
  std::array<RandomEntry, 4> e;  // V1, V2, R1, R2
  float v1() const { return e[0].value; }
  float v2() const { return e[1].value; }
  float r1() const { return e[2].value; }
  float r2() const { return e[3].value; }
  std::string Describe() const {
    return "V1=" + e[0].text + " V2=" + e[1].text + " R1=" + e[2].text + " R2=" + e[3].text;
  }
};

Inputs RandomInputs(std::mt19937_64& rng) {
  Inputs in;
  in.e[0] = RandomValue(rng, FieldKind::kSource, true, 600);
  in.e[1] = RandomValue(rng, FieldKind::kSource, true, 600);
  in.e[2] = RandomValue(rng, FieldKind::kResistance, true);
  in.e[3] = RandomValue(rng, FieldKind::kResistance, true);
  return in;
}

// The keys of one pass: each field cleared first (a repeat may open it filled), then typed.
std::string Keys(const Inputs& in) {
  std::string keys;
  for (const RandomEntry& entry : in.e) keys += "\x1b" + entry.text + "\r";
  return keys;
}

// The engine's Vab, and how much single-precision storage of the two parts may lose. A zero
// resistor is made a tiny one, which the engine accepts and which changes nothing shown.
struct Oracle {
  double vab;
  double slack;
};

Oracle Solve(const Inputs& in) {
  auto resistor = [&](double r, double other) {
    return r != 0 ? r : 1e-30 * std::max(std::fabs(other), 1e-20);
  };
  const circuit::Netlist n = circuit::textbook::Superposition(
      in.v1(), in.v2(), resistor(in.r1(), in.r2()), resistor(in.r2(), in.r1()));
  const circuit::Solution s = circuit::SolveNetlist(n, {.allowNegativeResistance = true});
  const double sum = double(in.r1()) + in.r2();
  const double parts =
      std::fabs(in.v1() * double(in.r2()) / sum) + std::fabs(in.v2() * double(in.r1()) / sum);
  const double substituted = 1e-28 * (std::fabs(in.v1()) + std::fabs(in.v2()));
  return {circuit::VoltageBetween(n, s, "a", "b"), 4e-7 * parts + substituted};
}

// The cells a pass writes: values, marks, echoes, fields, result and the clock.
bool InSlot(int row, int col) {
  const std::set<std::pair<int, int>> kMarks = {{10, 6},  {12, 6}, {10, 31},
                                                {12, 31}, {8, 18}, {10, 18}};
  if (kMarks.count({row, col}) != 0) return true;
  auto span = [&](int r, int c1, int c2) { return row == r && col >= c1 && col <= c2; };
  return span(11, 6, 13) || span(11, 27, 34) || span(9, 16, 23) || span(4, 10, 16) ||
         span(4, 27, 33) || span(16, 56, 76) || span(8, 69, 74) || span(10, 69, 74) ||
         span(12, 61, 66) || span(14, 61, 66) || span(22, 33, 47) || row == 25;
}

std::string Marks(const Harness& h, int upperRow, int lowerRow, int col) {
  return h.Text(upperRow, col, 1) + h.Text(lowerRow, col, 1);
}

// A resistor's echo in its seven-cell slot.
std::string Echo(const std::string& typed) {
  std::string echo = ResistanceEchoText(typed);
  echo.resize(7, ' ');
  return Cp437ToUtf8(echo);
}

std::string MarksOf(double value) {
  return value > 0 ? "+-" : "-+";
}

void CheckScreen(const Harness& h, const Inputs& in) {
  ExpectShows(h.Text(11, 6, 8), "V", std::fabs(in.v1()), 0, "|V1|");
  ExpectShows(h.Text(11, 27, 8), "V", std::fabs(in.v2()), 0, "|V2|");
  EXPECT_EQ(Marks(h, 10, 12, 6), MarksOf(in.v1()));
  EXPECT_EQ(Marks(h, 10, 12, 31), in.v2() == 0 ? "░░" : MarksOf(in.v2()));
  EXPECT_EQ(h.Text(4, 10, 7), Echo(in.e[2].text));
  EXPECT_EQ(h.Text(4, 27, 7), Echo(in.e[3].text));
  if (double(in.r1()) + in.r2() == 0) {  // no solution: markers, no marks
    EXPECT_EQ(h.Text(9, 16, 8), "---     ");
    EXPECT_EQ(h.Text(16, 56, 21), "---" + std::string(18, ' '));
    EXPECT_EQ(Marks(h, 8, 10, 18), "░░");
    return;
  }
  Oracle oracle{};
  try {
    oracle = Solve(in);
  } catch (const circuit::PrecisionError&) {
    return;  // conductances too far apart for the engine: no reference to compare with
  }
  ExpectShows(h.Text(16, 56, 21), "V", oracle.vab, oracle.slack, "Vab");
  ExpectShows(h.Text(9, 16, 8), "V", std::fabs(oracle.vab), oracle.slack, "|Vab|");
  if (std::fabs(oracle.vab) > oracle.slack) {
    EXPECT_EQ(Marks(h, 8, 10, 18), MarksOf(oracle.vab));
  } else if (ReadShown(h.Text(16, 56, 21), "V")->value == 0) {
    EXPECT_EQ(Marks(h, 8, 10, 18), "░░");
  }
}

void Start(Harness& h) {
  InstallPicture(h.machine, page::kSuperposition, kPictureCell);
  h.machine.keyboard.Type("5 ");
}

TEST(SuperpositionProperty, ShownNumbersAndMarksAgreeWithTheEngine) {
  // The cells outside the slots, from a textbook run.
  Harness reference;
  Start(reference);
  reference.machine.keyboard.Type(Entries({"12", "6", "1k", "2k"}));
  reference.Run();
  for (std::uint64_t seed : EntrySeeds(300)) {
    std::mt19937_64 rng(seed);
    const Inputs in = RandomInputs(rng);
    SCOPED_TRACE("ORVEX_SEED=" + std::to_string(seed) + " " + in.Describe());
    Harness h;
    Start(h);
    h.machine.keyboard.Type(Keys(in));
    h.Run();
    CheckScreen(h, in);
    ExpectSameScreen(h, reference, InSlot);
    if (HasFailure()) return;
  }
}

// After R and new values the screen is the one a fresh run with those values shows.
TEST(SuperpositionProperty, RepeatEndsOnTheScreenOfAFreshRun) {
  for (std::uint64_t seed : EntrySeeds(150)) {
    std::mt19937_64 rng(seed);
    const Inputs first = RandomInputs(rng);
    const Inputs second = RandomInputs(rng);
    SCOPED_TRACE("ORVEX_SEED=" + std::to_string(seed) + " first " + first.Describe() + ", then " +
                 second.Describe());
    Harness repeated;
    Start(repeated);
    repeated.machine.keyboard.Type(Keys(first) + "r" + Keys(second));
    repeated.Run();
    Harness fresh;
    Start(fresh);
    fresh.machine.keyboard.Type(Keys(second));
    fresh.Run();
    ASSERT_EQ(fresh.Text(25, 3, 16), "        [R]epeat");  // both reached the result menu
    ExpectSameScreen(repeated, fresh);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace orvex::testing
