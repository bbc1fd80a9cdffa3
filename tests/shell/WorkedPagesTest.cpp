/*
 * Tests the worked-solution viewer, ShowWorkedPages, and the page breaking in PageWorkedLines.
 * Numbered builds solutions of known length with headings and failing checks in fixed places.
 * FillScreen gives every cell, the cursor and the colours values that would show any leftover
 * damage. Show queues the keys and runs the viewer, returning false when ScriptEnded is thrown, so
 * a false result means the viewer was still waiting for keys when the script ran out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Harness.h"
#include "screen/Keys.h"
#include "screen/Text.h"
#include "shell/WorkedPages.h"
#include "solvers/SolverScenario.h"

namespace orvex::testing {
namespace {

using Kind = WorkedLine::Kind;

const std::string kEsc = "\x1b";

// A solution of `count` lines: a heading every tenth line, a failing check every seventh.
WorkedSolution Numbered(int count) {
  // The heading test comes first, so i = 70 is a heading even though 70 is a multiple of seven.
  WorkedSolution solution{"Test circuit", {}};
  for (int i = 0; i < count; ++i) {
    if (i % 10 == 0) {
      solution.lines.push_back({Kind::kHeading, "Heading " + std::to_string(i), true});
    } else if (i % 7 == 0) {
      solution.lines.push_back({Kind::kCheck, "Check " + std::to_string(i), false});
    } else {
      solution.lines.push_back({Kind::kText, "Line " + std::to_string(i), true});
    }
  }
  return solution;
}

// A screen whose every cell differs from its neighbours, with the cursor and colours set.
void FillScreen(Harness& h) {
  for (int index = 0; index < kCells; ++index) {
    // Characters run from 33 to 122 and attributes from 1 to 127, so no cell is blank or zero and
    // neighbours never match.
    h.program.screen.Store(index, MakeCell(static_cast<unsigned char>(33 + index % 90),
                                           static_cast<unsigned char>(index % 127 + 1)));
  }
  h.program.screen.cursor = CursorState{.row = 9, .col = 49, .visible = true, .startLine = 1};
  SetColours(h.program.screen, 13, 2);
}

// Shows the pages with the keys typed; true when the viewer came back by itself.
bool Show(Harness& h, const WorkedSolution& solution, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) h.machine.keyboard.Press(key);
  // ScriptEnded is thrown once the queued keys are used up while the viewer still waits; it is
  // caught here.
  try {
    ShowWorkedPages(h.program, solution);
    return true;
  } catch (const ScriptEnded&) {
    return false;
  }
}

TEST(WorkedPages, FirstPageShowsTitleLinesMarksAndKeys) {
  Harness h;
  WorkedSolution solution{"Bridge circuit",
                          {{Kind::kHeading, "Givens", true},
                           {Kind::kText, "R1 = 1kΩ − as typed: 1k ✓", true},
                           {Kind::kCheck, "KCL at a: 0 A ✓", true},
                           {Kind::kCheck, "KVL: 1e-3 V ✗", false},
                           {Kind::kText, "Va ‖ Vb … " + std::string(80, '#'), true}}};
  // With no keys, the viewer stays on the first page.
  EXPECT_FALSE(Show(h, solution, {}));
  EXPECT_EQ(h.Text(1, 1, 39), "╒══[ Worked solution: Bridge circuit ]═");
  EXPECT_EQ(h.Text(24, 1, 3), "╘══");
  EXPECT_EQ(h.Text(24, 80, 1), "╛");
  EXPECT_EQ(h.Attr(1, 1), AttributeOf(10, 0));
  // The expected cells show the substitutions: − as -, ✓ as √, ✗ as x, ‖ as ║ and … as "...".
  // Marks sit in column 3, text from column 5, and headings from column 3.
  ExpectCells(h, {
                     {2, 3, "Givens", AttributeOf(14, 0)},
                     {3, 5, "R1 = 1kΩ - as typed: 1k √", AttributeOf(7, 0)},
                     {4, 3, "√", AttributeOf(10, 0)},
                     {4, 5, "KCL at a: 0 A  ", AttributeOf(7, 0)},  // the mark only in its column
                     {5, 3, "x", AttributeOf(12, 0)},
                     {5, 5, "KVL: 1e-3 V  ", AttributeOf(7, 0)},
                     {6, 5, "Va ║ Vb ... ###", AttributeOf(7, 0)},
                     {6, 80, "│", AttributeOf(10, 0)},  // a long line stops inside the frame
                     {7, 5, "       ", AttributeOf(10, 0)},
                     {25, 1, "  ", 7},
                 });
  // Column 79 is the last one a line may use, because column 80 holds the frame.
  EXPECT_EQ(h.Text(6, 79, 1), "#");
  EXPECT_NE(h.Row(25).find("Page 1 of 1   Any key: back"), std::string::npos) << h.Row(25);
  EXPECT_FALSE(h.program.screen.cursor.visible);
}

TEST(WorkedPages, AnyKeyTurnsThePageAndTheFooterCounts) {
  const WorkedSolution solution = Numbered(50);
  struct Case {
    std::vector<std::string> keys;
    const char* footer;
    const char* firstLine;  // row 2
    int firstCol;           // a heading's, or a text's after the mark column
  };
  const Case cases[] = {
      {{}, "Page 1 of 3   Any key: next page   Esc: back", "Heading 0", 3},
      {{"x"}, "Page 2 of 3   Any key: next page   Esc: back", "Line 22", 5},
      {{ExtendedKey(59), "\r"}, "Page 3 of 3   Any key: back", "Line 44", 5},
  };
  for (const Case& c : cases) {
    Harness h;
    EXPECT_FALSE(Show(h, solution, c.keys));
    std::string footer = h.Row(25);
    EXPECT_NE(footer.find(c.footer), std::string::npos) << footer;
    // The footer is centred. "Page 3 of 3   Any key: back" is 27 characters, so its first
    // non-space is at (80-27)/2 = 26, counted from zero.
    EXPECT_EQ(footer.find_first_not_of(' '), (80 - std::string(c.footer).size()) / 2) << footer;
    const std::string first = c.firstLine;
    // One extra cell is checked so a longer line left over from before would be caught.
    EXPECT_EQ(h.Text(2, c.firstCol, static_cast<int>(first.size()) + 1), first + " ") << h.Row(2);
  }
}

TEST(WorkedPages, EscOrPassingTheLastPageRestoresEveryCellTheCursorAndTheColours) {
  const std::vector<std::vector<std::string>> scripts = {
      {kEsc}, {"x", kEsc}, {"x", "x", "x"}, {"x", ExtendedKey(60), kEsc}};
  for (const auto& keys : scripts) {
    SCOPED_TRACE(keys.size());
    Harness h;
    FillScreen(h);
    h.program.TimerOn();
    // Snapshots of the screen and cursor taken before the viewer runs.
    const CellArray before = h.program.screen.Cells();
    const CursorState cursor = h.program.screen.cursor;
    EXPECT_TRUE(Show(h, Numbered(50), keys));
    EXPECT_TRUE(h.program.screen.Cells() == before);
    EXPECT_EQ(h.program.screen.cursor, cursor);
    EXPECT_EQ(h.program.screen.foreground, 13);
    EXPECT_EQ(h.program.screen.background, 2);
    // The timer is running again after the viewer returns.
    EXPECT_EQ(h.program.timer.state(), Timer::State::kOn);
  }
}

TEST(WorkedPages, TheClockStandsStillWhileThePagesAreUp) {
  Harness h;
  h.program.TimerOn();
  // The key turns the page after five seconds; the script then ends while page 2 is up.
  h.machine.keyboard.Press("x", 5.0);  // five seconds on the first page
  EXPECT_FALSE(Show(h, Numbered(50), {}));
  EXPECT_EQ(h.program.timer.state(), Timer::State::kStopped);
  // The clock's 15 cells stay blank, so no tick was drawn over the page.
  EXPECT_EQ(h.Text(22, 33, 15), std::string(15, ' '));  // no clock over the page
}

TEST(WorkedPages, PageBreaksKeepHeadingsWithTheirLines) {
  auto lines = [](int count, std::vector<int> headings) {
    // Every line is the text "t"; only the listed indices become headings.
    std::vector<WorkedLine> out(static_cast<std::size_t>(count), {Kind::kText, "t", true});
    for (int at : headings) out[static_cast<std::size_t>(at)].kind = Kind::kHeading;
    return out;
  };
  struct Case {
    const char* name;
    std::vector<WorkedLine> lines;
    std::vector<std::size_t> ends;
  };
  const Case cases[] = {
      {"empty", {}, {0}},
      {"one full page", lines(22, {}), {22}},
      {"one line over", lines(23, {}), {22, 23}},
      {"heading last on a page moves on", lines(30, {0, 21}), {21, 30}},
      {"heading last of all stays", lines(22, {21}), {22}},
      {"headings only", lines(45, {20, 21, 22, 23}), {21, 43, 45}},
  };
  for (const Case& c : cases) {
    std::vector<std::size_t> ends;
    std::size_t expectedFirst = 0;
    for (const WorkedPage& page : PageWorkedLines(c.lines)) {
      // Pages must be contiguous, each starting where the last ended, and none may be longer than
      // kWorkedLinesPerPage.
      EXPECT_EQ(page.first, expectedFirst) << c.name;
      EXPECT_LE(page.end - page.first, static_cast<std::size_t>(kWorkedLinesPerPage)) << c.name;
      expectedFirst = page.end;
      ends.push_back(page.end);
    }
    EXPECT_EQ(ends, c.ends) << c.name;
  }
}

}  // namespace
}  // namespace orvex::testing
