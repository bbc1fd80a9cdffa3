// The five problem screens' circuits solved by the engine give the screens' worked answers.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "circuit/Errors.h"
#include "circuit/Superposition.h"
#include "circuit/TextbookCircuits.h"
#include "circuit/Thevenin.h"

namespace orvex::circuit::textbook {
namespace {

TEST(TextbookCircuitsTest, TheveninNortonPolarityCases) {
  const struct {
    int polarity;
    double v1, v2;
    double i1, i2, i3, vth;
  } cases[] = {
      {1, 10, 5, 0.0083333, 0.0066667, 0.0016667, 2.5},
      {2, 10, 5, 0.0083333, 0.0066667, 0.0016667, 2.5},
      {3, 10, 5, 0.005, 0.0, 0.005, 7.5},
      {4, 10, 5, 0.005, 0.0, 0.005, 7.5},
      {3, 5, 10, 0.0, 0.005, 0.005, 7.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("case " + std::to_string(c.polarity));
    const Netlist n = TheveninNorton(c.polarity, 1000, 1000, 1000, c.v1, c.v2);
    const Solution s = SolveNetlist(n);
    EXPECT_NEAR(std::fabs(ElementCurrent(n, s, "R1")), c.i1, 5e-8);
    EXPECT_NEAR(std::fabs(ElementCurrent(n, s, "R2")), c.i2, 5e-8);
    EXPECT_NEAR(std::fabs(ElementCurrent(n, s, "R3")), c.i3, 5e-8);
    const TheveninEquivalent eq = TheveninBetween(n, "a", "b", "R3");
    EXPECT_NEAR(std::fabs(eq.vth), c.vth, 1e-12);
    EXPECT_NEAR(eq.rth, 500.0, 1e-9);
    EXPECT_NEAR(std::fabs(*eq.in), c.vth / 500.0, 1e-14);
    // The load sees the equivalent's voltage through the divider of Rth and R3.
    EXPECT_NEAR(std::fabs(VoltageBetween(n, s, "a", "b")), c.vth * 1000.0 / 1500.0, 1e-12);
  }
  // Aiding cases pole node a the opposite way to each other; so do the opposing ones.
  const auto va = [](int polarity) {
    const Netlist n = TheveninNorton(polarity, 1000, 1000, 1000, 10, 5);
    return NodeVoltage(n, SolveNetlist(n), "a");
  };
  EXPECT_NEAR(va(1), 5.0 / 3.0, 1e-12);
  EXPECT_NEAR(va(2), -5.0 / 3.0, 1e-12);
  EXPECT_NEAR(va(3), -5.0, 1e-12);
  EXPECT_NEAR(va(4), 5.0, 1e-12);
  EXPECT_THROW(TheveninNorton(5, 1, 1, 1, 1, 1), std::invalid_argument);
}

TEST(TextbookCircuitsTest, DeltaAndWyeConversionsMeasureAlike) {
  const struct {
    double r12, r13, r23;  // delta
    double r1, r2, r3;     // the wye the screens compute
  } cases[] = {
      {10, 20, 30, 10.0 * 20 / 60, 10.0 * 30 / 60, 20.0 * 30 / 60},
      {11e6 / 3000, 11e6 / 2000, 11e6 / 1000, 1000, 2000, 3000},
  };
  for (const auto& c : cases) {
    const TerminalResistances delta = MeasureTerminals(Delta(c.r12, c.r13, c.r23));
    const TerminalResistances wye = MeasureTerminals(Wye(c.r1, c.r2, c.r3));
    EXPECT_NEAR(delta.r12, wye.r12, 1e-9 * wye.r12);
    EXPECT_NEAR(delta.r13, wye.r13, 1e-9 * wye.r13);
    EXPECT_NEAR(delta.r23, wye.r23, 1e-9 * wye.r23);
  }
  // Between 1 and 2 of the first delta: 10 in parallel with 20 + 30.
  EXPECT_NEAR(MeasureTerminals(Delta(10, 20, 30)).r12, 10.0 * 50 / 60, 1e-12);
  // A wrong conversion does not measure alike.
  EXPECT_GT(
      std::fabs(MeasureTerminals(Wye(5, 5, 10)).r12 - MeasureTerminals(Delta(10, 20, 30)).r12),
      1.0);
}

// Every terminal resistance the engine measures lies within its own rounding bound of the
// exact value, from ordinary wyes and deltas to ones just short of being refused; the ones
// beyond are refused.
TEST(TextbookCircuitsTest, MeasuredResistancesLieWithinTheirRoundingBound) {
  std::mt19937_64 rng(13);
  std::uniform_real_distribution<double> exponent(-12, 12);
  int refused = 0, coarse = 0;
  for (int i = 0; i < 4000; ++i) {
    const double a = std::pow(10.0, exponent(rng)), b = std::pow(10.0, exponent(rng)),
                 c = std::pow(10.0, exponent(rng));
    const bool wye = i % 2 == 0;
    TerminalResistances m{};
    try {
      m = MeasureTerminals(wye ? Wye(a, b, c) : Delta(a, b, c));
    } catch (const PrecisionError&) {
      ++refused;
      continue;
    }
    // The exact values, in long double from the resistances themselves.
    const long double x = a, y = b, z = c, sum = x + y + z;
    const std::array<long double, 3> exact =
        wye ? std::array<long double, 3>{x + y, x + z, y + z}
            : std::array<long double, 3>{x * (y + z) / sum, y * (x + z) / sum, z * (x + y) / sum};
    const std::array<double, 3> measured = {m.r12, m.r13, m.r23};
    if (m.rounding > 1e-8) ++coarse;
    for (std::size_t k = 0; k < 3; ++k) {
      const double error = static_cast<double>(std::fabs(measured[k] - exact[k]) / exact[k]);
      ASSERT_LE(error, m.rounding + 1e-15)
          << (wye ? "wye " : "delta ") << a << " " << b << " " << c << " pair " << k;
    }
  }
  // Both ends of the range were reached.
  EXPECT_GT(refused, 100);
  EXPECT_GT(coarse, 100);
}

TEST(TextbookCircuitsTest, Bridge) {
  Netlist n = Bridge(12, 1000, 2000, 2000, 1000, 500);
  Solution s = SolveNetlist(n);
  EXPECT_NEAR(std::fabs(VoltageBetween(n, s, "a", "b")), 1.0909090909, 1e-9);
  EXPECT_NEAR(std::fabs(ElementCurrent(n, s, "R5")), 0.0021818181818, 1e-12);
  n = Bridge(10, 1000, 1000, 1000, 1000, 100);  // balanced
  s = SolveNetlist(n);
  EXPECT_NEAR(ElementCurrent(n, s, "R5"), 0.0, 1e-15);
}

TEST(TextbookCircuitsTest, Millman) {
  const struct {
    double v1, v2, v3, r;
    double vxy, ir2;
  } cases[] = {
      {10, 0, 0, 1000, 10.0 / 3, 10.0 / 3 / 1000},
      {12, 6, -6, 100, 4, 0.02},
      {-12, 0, 0, 100, -4, 0.04},
      {0, 0, 0, 100, 0, 0},
  };
  for (const auto& c : cases) {
    const Netlist n = Millman(c.v1, c.v2, c.v3, c.r, c.r, c.r);
    const Solution s = SolveNetlist(n);
    EXPECT_NEAR(VoltageBetween(n, s, "x", "y"), c.vxy, 1e-12) << c.v1;
    EXPECT_NEAR(std::fabs(ElementCurrent(n, s, "R2")), c.ir2, 1e-14) << c.v1;
  }
}

TEST(TextbookCircuitsTest, Superposition) {
  const struct {
    double v1, v2, r1, r2;
    double vab1, vab2;
  } cases[] = {
      {12, 6, 1000, 2000, 8, 2},
      {12, -24, 100, 100, 6, -12},
      {1, 0, 1000, 1000, 0.5, 0},
  };
  for (const auto& c : cases) {
    const Netlist n = Superposition(c.v1, c.v2, c.r1, c.r2);
    const Circuit circuit(n);
    const auto parts = SuperposeSources(circuit);
    const NodeId a = n.FindNode("a");
    ASSERT_EQ(parts.terms.size(), 2u);
    EXPECT_NEAR(parts.terms[0].voltage[a], c.vab1, 1e-12);
    EXPECT_NEAR(parts.terms[1].voltage[a], c.vab2, 1e-12);
    EXPECT_NEAR(VoltageBetween(n, circuit.Solve(), "a", "b"), c.vab1 + c.vab2, 1e-12);
  }
}

}  // namespace
}  // namespace orvex::circuit::textbook
