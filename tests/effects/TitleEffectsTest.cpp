#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Cp437.h"
#include "core/Speaker.h"
#include "effects/TitleEffects.h"
#include "platform/Headless.h"
#include "screen/Text.h"

namespace orvex {
namespace {

constexpr int kBackdrop = 0x71;  // what lay on the screen before the window

// A screen covered with 'x' so that every cell the window touches shows.
Screen Backdrop() {
  Screen screen;
  for (int k = 0; k < kCells; ++k) screen.Store(k, MakeCell('x', kBackdrop));
  return screen;
}

bool Untouched(const Screen& screen, int row, int col) {
  return screen.At(row, col) == MakeCell('x', kBackdrop);
}

std::string Repeat(const std::string& glyph, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += glyph;
  return text;
}

// The cells where a top-left corner glyph was stored: one per drawing of the window.
class CornerLog {
 public:
  CornerLog(Screen& screen, int corner) {
    screen.onStore = [this, &screen, corner](int k) {
      if (CellChar(screen.Cell(k)) == corner) cells.push_back(k);
    };
  }
  std::vector<int> cells;
};

TEST(ExplodeWindow, TitleScreenWindowGrowsInFiveDrawingsWithFrameInsideAndShadow) {
  Screen s = Backdrop();
  SetColours(s, 13, 5);
  MoveCursor(s, 3, 3);
  CornerLog corners(s, 218);
  ExplodeWindow(s, 27, 9, 54, 15, "", 1, 3, 4, 0);

  // Each drawing is one step larger: 3 columns each side (at most to the edge), one row.
  EXPECT_EQ(corners.cells, (std::vector<int>{CellIndex(10, 36), CellIndex(9, 33), CellIndex(8, 30),
                                             CellIndex(8, 27), CellIndex(8, 26)}));

  EXPECT_EQ(s.TextAt(8, 26, 30), "┌" + Repeat("─", 28) + "┐");
  for (int row = 9; row <= 15; ++row) {
    EXPECT_EQ(s.TextAt(row, 26, 30), "│" + std::string(28, ' ') + "│") << row;
  }
  EXPECT_EQ(s.TextAt(16, 26, 30), "└" + Repeat("─", 28) + "┘");
  for (int row = 8; row <= 16; ++row) {
    for (int col = 26; col <= 55; ++col)
      ASSERT_EQ(CellAttr(s.At(row, col)), 4) << row << "," << col;
  }
  // Shadow: two columns to the left of the frame from its second row, and the row below
  // it, ending one column short of the frame's right edge; blanks in 4 on 0, showing black.
  for (int row = 9; row <= 16; ++row) {
    for (int col : {24, 25}) EXPECT_EQ(s.At(row, col), MakeCell(' ', 4)) << row << "," << col;
  }
  for (int col = 24; col <= 53; ++col) EXPECT_EQ(s.At(17, col), MakeCell(' ', 4)) << col;
  for (auto [row, col] : {std::pair{8, 24},
                          {8, 25},
                          {17, 54},
                          {17, 55},
                          {17, 23},
                          {12, 23},
                          {12, 56},
                          {18, 30},
                          {7, 30}}) {
    EXPECT_TRUE(Untouched(s, row, col)) << row << "," << col;
  }
  EXPECT_EQ(s.cursor.row, 3);
  EXPECT_EQ(s.cursor.col, 3);
  EXPECT_EQ(s.foreground, 13);
  EXPECT_EQ(s.background, 5);
}

TEST(ExplodeWindow, EffectsChooseGrowthAndShadow) {
  struct Case {
    int effect;
    bool grows;
    bool shadow;
  };
  for (const Case& c :
       {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, true, true}}) {
    SCOPED_TRACE(c.effect);
    Screen s = Backdrop();
    CornerLog corners(s, 201);
    ExplodeWindow(s, 20, 5, 40, 12, "", 2, c.effect, 15, 1);
    EXPECT_EQ(corners.cells.size() > 1, c.grows);
    EXPECT_EQ(corners.cells.back(), CellIndex(4, 19));
    EXPECT_EQ(s.TextAt(4, 19, 1), "╔");
    EXPECT_EQ(s.TextAt(13, 41, 1), "╝");
    EXPECT_EQ(CellAttr(s.At(8, 30)), 15 + 16 * 1);
    EXPECT_EQ(!Untouched(s, 8, 17), c.shadow);
    EXPECT_EQ(!Untouched(s, 14, 17), c.shadow);
    EXPECT_EQ(!Untouched(s, 14, 39), c.shadow);
    if (c.shadow) {
      EXPECT_EQ(s.At(8, 17), MakeCell(' ', 15));
    }
    EXPECT_TRUE(Untouched(s, 14, 40));
    EXPECT_TRUE(Untouched(s, 3, 17));
  }
}

TEST(ExplodeWindow, FrameStylesAndTheTitleRule) {
  struct Case {
    int style;
    const char* top;
    const char* middle;
    const char* bottom;
  };
  for (const Case& c : {Case{0, "     ", "     ", "     "}, Case{1, "┌───┐", "│   │", "└───┘"},
                        Case{2, "╔═══╗", "║   ║", "╚═══╝"}, Case{3, "╓───╖", "║   ║", "╙───╜"},
                        Case{4, "╒═══╕", "│   │", "╘═══╛"}, Case{9, "╒═══╕", "│   │", "╘═══╛"}}) {
    SCOPED_TRACE(c.style);
    Screen s = Backdrop();
    ExplodeWindow(s, 11, 3, 13, 3, "", c.style, 0, 20, 2);
    EXPECT_EQ(s.TextAt(2, 10, 5), c.top);
    EXPECT_EQ(s.TextAt(3, 10, 5), c.middle);
    EXPECT_EQ(s.TextAt(4, 10, 5), c.bottom);
    EXPECT_EQ(CellAttr(s.At(3, 12)), 128 + 4 + 16 * 2);  // foreground 20 blinks
  }

  // The title fits only when it is shorter than the inside width less two.
  struct TitleCase {
    const char* title;
    const char* top;
  };
  for (const TitleCase& c :
       {TitleCase{"ABCDEFG", "╔[ABCDEFG]═╗"}, TitleCase{"ABCDEFGH", "╔══════════╗"},
        TitleCase{"", "╔══════════╗"}}) {
    SCOPED_TRACE(c.title);
    Screen s = Backdrop();
    ExplodeWindow(s, 11, 3, 20, 4, c.title, 2, 2, 7, 0);
    EXPECT_EQ(s.TextAt(2, 10, 12), c.top);
  }
}

TEST(ExplodeWindow, CellsOffTheScreenAreLeftOut) {
  Screen s = Backdrop();
  ExplodeWindow(s, 2, 5, 10, 6, "", 1, 2, 7, 0);
  // The shadow's columns -1 and 0 lie off the screen: they do not wrap into column 79 and
  // 80 of the row above; the shadow row keeps its cells from column 1 on.
  EXPECT_EQ(s.TextAt(5, 1, 1), "│");
  for (int row = 4; row <= 8; ++row) {
    EXPECT_TRUE(Untouched(s, row, 79)) << row;
    EXPECT_TRUE(Untouched(s, row, 80)) << row;
  }
  for (int col = 1; col <= 9; ++col) EXPECT_EQ(s.At(8, col), MakeCell(' ', 7)) << col;
  EXPECT_TRUE(Untouched(s, 8, 10));
}

TEST(ExplodeWindow, AnInvertedRectangleStillStopsGrowing) {
  Screen s = Backdrop();
  CornerLog corners(s, 218);
  ExplodeWindow(s, 30, 12, 20, 8, "", 1, 1, 7, 0);
  EXPECT_FALSE(corners.cells.empty());
  EXPECT_LE(corners.cells.size(), 4u);
}

// Runs SpreadText with the clock set on a tick boundary and records the row after each
// tick: every step writes within its own tick.
class SpreadRun {
 public:
  SpreadRun() {
    machine.clock.SleepUntil(Clock::TickTime(machine.clock.Ticks() + 1));
    startTick = machine.clock.Ticks();
    console.screen.onStore = [this](int) {
      std::int64_t step = machine.clock.Ticks() - startTick;
      if (static_cast<std::size_t>(step) >= rows.size())
        rows.resize(static_cast<std::size_t>(step) + 1);
      rows[static_cast<std::size_t>(step)] = console.screen.TextAt(10, 35, 12);
    };
  }
  HeadlessMachine machine;
  Console console{machine.platform()};
  std::int64_t startTick = 0;
  std::vector<std::string> rows;  // columns 35-46 of row 10 at the end of each step
};

TEST(SpreadText, HalvesSlideOutOneColumnPerStepWithARestAndAClickEach) {
  struct Case {
    const char* left;
    const char* right;
    int quiet;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"ABC", "DEF", 0, {"     AF     ", "    ABEF    ", "   ABCDEF   "}},
      {"b", "y", 0, {"     by     "}},
      {"ABC", "DEF", 1, {"     AF     ", "    ABEF    ", "   ABCDEF   "}},
      {"AB", "WXYZ", 0, {"     AZ     ", "    ABYZ    "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << "/" << c.right << " quiet " << c.quiet);
    SpreadRun run;
    Screen& s = run.console.screen;
    SpreadText(run.console, 10, 40, 14, 0, c.left, c.right, 1, 600, c.quiet);
    EXPECT_EQ(run.rows, c.steps);
    std::size_t n = c.steps.size();
    EXPECT_EQ(run.machine.clock.Ticks() - run.startTick, static_cast<std::int64_t>(n));
    EXPECT_EQ(CellAttr(s.At(10, 41 - static_cast<int>(n))), 14);
    EXPECT_EQ(CellAttr(s.At(10, 40 + static_cast<int>(n))), 14);
    EXPECT_EQ(s.foreground, 14);
    EXPECT_EQ(s.background, 0);
    EXPECT_EQ(s.cursor.row, 10);
    EXPECT_EQ(s.cursor.col, 41 + static_cast<int>(n));

    const auto& tones = run.machine.sound.tones;
    if (c.quiet == 1) {
      EXPECT_TRUE(tones.empty());
      continue;
    }
    // One click per step, after a rest of 0.05 tick, lasting 0.05 tick.
    ASSERT_EQ(tones.size(), n);
    for (std::size_t i = 0; i < n; ++i) {
      double stepStart = Clock::TickTime(run.startTick + static_cast<std::int64_t>(i));
      EXPECT_DOUBLE_EQ(tones[i].frequency, Speaker::TimerPitch(600));
      EXPECT_NEAR(tones[i].start, stepStart + 0.05 / kTicksPerSecond, 1e-9);
      EXPECT_NEAR(tones[i].end - tones[i].start, 0.05 / kTicksPerSecond, 1e-9);
    }
  }
}

}  // namespace
}  // namespace orvex
