#include <gtest/gtest.h>

#include <vector>

#include "effects/Transitions.h"
#include "platform/Headless.h"
#include "screen/Text.h"

namespace orvex {
namespace {

// A source image whose every cell differs from the screen's start and from its neighbours.
std::vector<CellWord> NumberedImage() {
  std::vector<CellWord> image(kCells + 1);
  for (int k = 0; k <= kCells; ++k)
    image[static_cast<std::size_t>(k)] = MakeCell(k % 251, k / 251 + 1);
  return image;
}

// Runs transitions on a headless console, recording every cell write with the tick in
// which it happened. Every pause lasts exactly one tick, so the ticks count the pauses.
class TransitionRun {
 public:
  TransitionRun() {
    startTick = machine.clock.Ticks();
    console.screen.onStore = [this](int k) {
      cells.push_back(k);
      ticks.push_back(machine.clock.Ticks() - startTick);
    };
  }

  std::int64_t ElapsedTicks() { return machine.clock.Ticks() - startTick; }
  // The cells after which a pause came, in writing order.
  std::vector<int> PausedAfter() const {
    std::vector<int> result;
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
      if (ticks[i + 1] != ticks[i]) result.push_back(cells[i]);
    }
    return result;
  }
  // Pauses after the last cell written.
  std::int64_t TrailingPauses() { return ElapsedTicks() - ticks.back(); }

  HeadlessMachine machine;
  Console console{machine.platform()};
  std::vector<CellWord> image = NumberedImage();
  std::vector<int> cells;
  std::vector<std::int64_t> ticks;
  std::int64_t startTick = 0;
};

// The cells of the given columns, each column from row 1 down, columns in the given order.
std::vector<int> ColumnsTopDown(const std::vector<int>& columns) {
  std::vector<int> cells;
  for (int col : columns) {
    for (int row = 1; row <= kRows; ++row) cells.push_back(CellIndex(row, col));
  }
  return cells;
}

// The cells of the stripe of columns first, first + 10, ... row after row.
std::vector<int> StripeRowByRow(int first) {
  std::vector<int> cells;
  for (int row = 1; row <= kRows; ++row) {
    for (int col = first; col <= kCols; col += 10) cells.push_back(CellIndex(row, col));
  }
  return cells;
}

void Append(std::vector<int>& to, const std::vector<int>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

TEST(Dazzle, ModeTwoDrawsTheTenColumnStripesFromTheRightOrFromTheLeft) {
  struct Case {
    int direction;
    std::vector<int> stripeOrder;
  };
  for (const Case& c :
       {Case{2, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}}, Case{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}}) {
    SCOPED_TRACE(c.direction);
    TransitionRun run;
    Dazzle(run.console, 2, c.direction, run.image);
    std::vector<int> expected;
    for (int first : c.stripeOrder) Append(expected, StripeRowByRow(first));
    EXPECT_EQ(run.cells, expected);
    // A pause after every stripe: each stripe in a tick of its own.
    for (std::size_t i = 0; i < run.cells.size(); ++i)
      ASSERT_EQ(run.ticks[i], static_cast<int>(i / 200));
    EXPECT_EQ(run.ElapsedTicks(), 10);
  }
}

TEST(Dazzle, ModeSixWipesColumnByColumnFromTheRightPausingAfterEveryThirdColumn) {
  TransitionRun run;
  Dazzle(run.console, 6, 2, run.image);
  std::vector<int> columns;
  for (int col = 80; col >= 1; --col) columns.push_back(col);
  EXPECT_EQ(run.cells, ColumnsTopDown(columns));
  // Pauses follow the passes with 2p + 1 divisible by 3: columns 80, 77, ..., 2.
  std::vector<int> paused;
  for (int col = 80; col >= 2; col -= 3) paused.push_back(CellIndex(25, col));
  EXPECT_EQ(run.PausedAfter(), paused);
  EXPECT_EQ(run.TrailingPauses(), 0);
  EXPECT_EQ(run.ElapsedTicks(), 27);
}

TEST(Dazzle, ModeEightFillsBothHalvesFromTheirTopLeftAtOnce) {
  TransitionRun run;
  Dazzle(run.console, 8, 1, run.image);
  std::vector<int> expected;
  for (int p = 0; p < 1040; ++p) {
    expected.push_back(p);
    if (p + 1040 <= 1999) expected.push_back(p + 1040);
  }
  EXPECT_EQ(run.cells, expected);
  // Passes 99, 298, 497, 696 and 895 are followed by a pause.
  EXPECT_EQ(run.PausedAfter(), (std::vector<int>{1139, 1338, 1537, 1736, 1935}));
  EXPECT_EQ(run.TrailingPauses(), 0);
}

TEST(Dazzle, ModeZeroCopiesCellByCellWithFourPausesAndOneAtTheEnd) {
  struct Case {
    int direction;
    int first;
    int last;
    std::vector<int> paused;
  };
  for (const Case& c :
       {Case{2, 0, 1999, {239, 718, 1197, 1676}}, Case{1, 1999, 0, {1676, 1197, 718, 239}},
        Case{-3, 1999, 0, {1676, 1197, 718, 239}}}) {
    SCOPED_TRACE(c.direction);
    TransitionRun run;
    Dazzle(run.console, 0, c.direction, run.image);
    ASSERT_EQ(run.cells.size(), 2000u);
    int step = c.first < c.last ? 1 : -1;
    for (int i = 0; i < 2000; ++i)
      ASSERT_EQ(run.cells[static_cast<std::size_t>(i)], c.first + step * i);
    EXPECT_EQ(run.PausedAfter(), c.paused);
    EXPECT_EQ(run.TrailingPauses(), 1);
  }
}

TEST(Dazzle, PauseCountsPerModeMatchTheirDurations) {
  struct Case {
    int mode;
    int pauses;
  };
  for (const Case& c : {Case{0, 5}, Case{1, 21}, Case{2, 10}, Case{3, 20}, Case{4, 20}, Case{5, 14},
                        Case{6, 27}, Case{7, 23}, Case{8, 5}}) {
    for (int direction : {1, 2}) {
      SCOPED_TRACE(testing::Message() << "mode " << c.mode << " direction " << direction);
      TransitionRun run;
      Dazzle(run.console, c.mode, direction, run.image);
      EXPECT_EQ(run.ElapsedTicks(), c.pauses);
    }
  }
}

TEST(Transitions, EveryPatternLeavesTheImageOnScreenAndCursorAndColoursAlone) {
  auto check = [](TransitionRun& run) {
    for (int k = 0; k < kCells; ++k)
      ASSERT_EQ(run.console.screen.Cell(k), run.image[static_cast<std::size_t>(k)]) << k;
    EXPECT_EQ(run.console.screen.cursor, (CursorState{.row = 7, .col = 9}));
    EXPECT_EQ(run.console.screen.foreground, 12);
    EXPECT_EQ(run.console.screen.background, 3);
  };
  auto prepare = [](TransitionRun& run) {
    SetColours(run.console.screen, 12, 3);
    MoveCursor(run.console.screen, 7, 9);
  };
  for (int mode = 0; mode <= 8; ++mode) {
    for (int direction : {1, 2}) {
      SCOPED_TRACE(testing::Message() << "Dazzle mode " << mode << " direction " << direction);
      TransitionRun run;
      prepare(run);
      Dazzle(run.console, mode, direction, run.image);
      check(run);
    }
  }
  for (int mode : {2, 1}) {
    SCOPED_TRACE(testing::Message() << "DazzleSplit mode " << mode);
    TransitionRun run;
    prepare(run);
    DazzleSplit(run.console, mode, run.image);
    check(run);
  }
}

TEST(Dazzle, ModesOutsideZeroToEightDoNothing) {
  for (int mode : {-1, 9, 100}) {
    TransitionRun run;
    Dazzle(run.console, mode, 1, run.image);
    EXPECT_TRUE(run.cells.empty());
    EXPECT_EQ(run.ElapsedTicks(), 0);
  }
}

TEST(DazzleSplit, EvenModeOpensFromColumn41AndCarriesColumn81IntoTheNextRow) {
  TransitionRun run;
  DazzleSplit(run.console, 2, run.image);
  ASSERT_EQ(run.cells.size(), 41u * 25 * 2 - 2);
  // Pass 0: column 41 twice, row by row from the top.
  EXPECT_EQ(
      std::vector<int>(run.cells.begin(), run.cells.begin() + 4),
      (std::vector<int>{CellIndex(1, 41), CellIndex(1, 41), CellIndex(2, 41), CellIndex(2, 41)}));
  // Pass 1: columns 42 then 40.
  EXPECT_EQ(std::vector<int>(run.cells.begin() + 50, run.cells.begin() + 52),
            (std::vector<int>{CellIndex(1, 42), CellIndex(1, 40)}));
  // Pass 40 begins with column 1 of row 2 (column 81 of row 1), then column 1 of row 1, and
  // ends with the step of row 24; row 25 has no step of its own.
  std::vector<int> last40(run.cells.end() - 48, run.cells.end());
  std::vector<int> expected;
  for (int row = 1; row <= 24; ++row) {
    expected.push_back(CellIndex(row + 1, 1));
    expected.push_back(CellIndex(row, 1));
  }
  EXPECT_EQ(last40, expected);
  // A pause after every pass but those leaving remainder 1 by 3: passes 0 | 1 2 | 3 | 4 5 ...
  std::vector<int> paused = run.PausedAfter();
  ASSERT_GE(paused.size(), 3u);
  EXPECT_EQ(paused[0], CellIndex(25, 41));
  EXPECT_EQ(paused[1], CellIndex(25, 39));
  EXPECT_EQ(paused[2], CellIndex(25, 38));
  EXPECT_EQ(run.TrailingPauses(), 0);
  EXPECT_EQ(run.ElapsedTicks(), 27);
}

TEST(DazzleSplit, OddModeClosesFromBothEdgesBottomRowFirst) {
  TransitionRun run;
  DazzleSplit(run.console, 1, run.image);
  ASSERT_EQ(run.cells.size(), 41u * 25 * 2 - 1);
  // Pass 0: column 80 of a row, then column 0 (column 80 of the row above); the top row
  // has no row above, so only its column 80 is copied.
  EXPECT_EQ(std::vector<int>(run.cells.begin(), run.cells.begin() + 4),
            (std::vector<int>{CellIndex(25, 80), CellIndex(24, 80), CellIndex(24, 80),
                              CellIndex(23, 80)}));
  EXPECT_EQ(
      std::vector<int>(run.cells.begin() + 46, run.cells.begin() + 53),
      (std::vector<int>{CellIndex(2, 80), CellIndex(1, 80), CellIndex(1, 80), CellIndex(25, 79),
                        CellIndex(25, 1), CellIndex(24, 79), CellIndex(24, 1)}));
  // The last pass copies column 40 twice, bottom row first.
  EXPECT_EQ(std::vector<int>(run.cells.end() - 2, run.cells.end()),
            (std::vector<int>{CellIndex(1, 40), CellIndex(1, 40)}));
  // No pause after passes divisible by 3: passes 0 1 | 2 | 3 4 | ... (the last pass of
  // each group ends with column k of the top row).
  std::vector<int> paused = run.PausedAfter();
  ASSERT_GE(paused.size(), 3u);
  EXPECT_EQ(paused[0], CellIndex(1, 1));
  EXPECT_EQ(paused[1], CellIndex(1, 2));
  EXPECT_EQ(paused[2], CellIndex(1, 4));
  EXPECT_EQ(run.TrailingPauses(), 1);
  EXPECT_EQ(run.ElapsedTicks(), 27);
}

TEST(TickPauses, EachPauseEndsItsCountOfTicksAfterTheStartShowingTheScreenFirst) {
  HeadlessMachine machine;
  Console console(machine.platform());
  VirtualClock& clock = machine.clock;
  clock.Advance(0.3 / kTicksPerSecond);  // begin inside a tick, not on its edge
  double start = clock.Now();
  TickPauses pauses(console);

  int presents = machine.display.presentCount;
  pauses.Pause(1);
  EXPECT_DOUBLE_EQ(clock.Now(), start + Clock::TickTime(1));
  EXPECT_GT(machine.display.presentCount, presents);

  pauses.Pause(3);
  EXPECT_DOUBLE_EQ(clock.Now(), start + Clock::TickTime(4));
  pauses.Pause(0);
  EXPECT_DOUBLE_EQ(clock.Now(), start + Clock::TickTime(4));

  // Time spent between pauses (copying cells) comes out of the next pause...
  clock.Advance(0.5 / kTicksPerSecond);
  pauses.Pause(1);
  EXPECT_DOUBLE_EQ(clock.Now(), start + Clock::TickTime(5));
  // ...and a pause whose end has already passed returns at once.
  clock.Advance(3 / kTicksPerSecond);
  double late = clock.Now();
  pauses.Pause(2);
  EXPECT_DOUBLE_EQ(clock.Now(), late);
}

TEST(Dazzle, EveryTransitionLastsItsFullCountOfPausesAfterAnotherOrAnyWait) {
  struct Case {
    int mode;  // 9 stands for DazzleSplit (2)
    int pauses;
  };
  for (const Case& c : {Case{8, 5}, Case{2, 10}, Case{9, 27}}) {
    SCOPED_TRACE(c.mode);
    HeadlessMachine machine;
    Console console(machine.platform());
    std::vector<CellWord> image = NumberedImage();
    auto transition = [&] {
      if (c.mode == 9) {
        DazzleSplit(console, 2, image);
      } else {
        Dazzle(console, c.mode, 1, image);
      }
    };
    // Back to back, and after waits that end anywhere inside a tick.
    for (double gap : {0.0, 0.0, 0.3, 0.97, 2.5}) {
      machine.clock.Advance(gap / kTicksPerSecond);
      double start = machine.clock.Now();
      transition();
      EXPECT_NEAR((machine.clock.Now() - start) * kTicksPerSecond, c.pauses, 1e-6) << gap;
    }
  }
}

}  // namespace
}  // namespace orvex
