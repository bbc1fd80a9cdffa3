#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Harness.h"
#include "PageLibrary.h"
#include "ProjectArt.h"
#include "core/Cp437.h"
#include "effects/DateClock.h"
#include "screen/Keys.h"
#include "screen/Text.h"
#include "shell/Help.h"
#include "shell/PictureFiles.h"

namespace orvex::testing {
namespace {

const CellWord kPageCell = MakeCell('H', 0x1E);

// A help page of 'H' in yellow on blue covering the whole screen, at its start cell.
void StorePage(Program& p, int startCell) {
  PageLibrary().Picture(startCell, kPageCell).Store(p);
}

CellWord PatternCell(int k) {
  return MakeCell('a' + k % 26, 1 + k % 127);
}

// The screen a picture screen shows when F1 is pressed, saved as its F1 branch saves it.
void ShowScreenAndSave(Program& p) {
  for (int k = 0; k < kCells; ++k) p.screen.Store(k, PatternCell(k));
  SaveRect(p.screen, p.saveBuffer, 1, 1, 24, 80);
  SetColours(p.screen, 12, 4);
  SetCursorShape(p.screen, true);
}

bool RowsArePattern(const Screen& s, int firstRow, int lastRow) {
  for (int k = CellIndex(firstRow, 1); k < CellIndex(lastRow + 1, 1); ++k) {
    if (s.Cell(k) != PatternCell(k)) return false;
  }
  return true;
}

bool RowsArePage(const CellArray& cells, int firstRow, int lastRow) {
  for (int k = CellIndex(firstRow, 1); k < CellIndex(lastRow + 1, 1); ++k) {
    if (cells[static_cast<std::size_t>(k)] != kPageCell) return false;
  }
  return true;
}

std::string ShownText(const CellArray& cells, int row, int col, int length) {
  std::string bytes;
  for (int i = 0; i < length; ++i) {
    bytes += static_cast<char>(CellChar(cells[static_cast<std::size_t>(CellIndex(row, col) + i)]));
  }
  return Cp437ToUtf8(bytes);
}

enum class Row25 { kContinueHint, kBlank };

struct PageCase {
  Entry page;
  int startCell;
  Entry next;
  bool restoresRows;
  Row25 row25;
};

const PageCase kPages[] = {
    {Entry::kHelpMainMenu, page::kHelpMainMenu, Entry::kMainMenuA, false, Row25::kContinueHint},
    {Entry::kHelpPolarity, page::kHelpPolarity, Entry::kTheveninPolarity, true, Row25::kBlank},
    {Entry::kHelpConversions, page::kHelpConversions, Entry::kConversionsMenuAgain, false,
     Row25::kBlank},
    {Entry::kHelpDeltaToWye, page::kHelpDeltaToWye, Entry::kDeltaToWyeInput, true,
     Row25::kContinueHint},
    {Entry::kHelpWyeToDelta, page::kHelpWyeToDelta, Entry::kWyeToDeltaInput, true,
     Row25::kContinueHint},
    {Entry::kHelpBridge, page::kHelpBridge, Entry::kBridgeDataEntry, true, Row25::kContinueHint},
    {Entry::kHelpMillman, page::kHelpMillman, Entry::kMillmanDataEntry, true, Row25::kContinueHint},
    {Entry::kHelpSuperposition, page::kHelpSuperposition, Entry::kSuperpositionDataEntry, true,
     Row25::kContinueHint},
};

void ExpectContinueHint(const Screen& s) {
  EXPECT_EQ(s.TextAt(25, 26, 29), "Press any key to continue ...");
  EXPECT_EQ(CellAttr(s.At(25, 26)), 128 + 11);  // blinking light cyan on black
}

// The page in the library, a recognisable screen saved under it, the timer on, and the key
// that closes the page five seconds later.
void PrepareScreenUnderPage(Harness& h, const PageCase& c) {
  StorePage(h.program, c.startCell);
  ShowScreenAndSave(h.program);
  h.program.TimerOn();
  h.machine.keyboard.Press("x", 5.0);
}

TEST(HelpPage, CoversTheScreenUntilAKeyThenBringsTheScreenBack) {
  for (const PageCase& c : kPages) {
    SCOPED_TRACE(static_cast<int>(c.page));
    Harness h;
    Program& p = h.program;
    PrepareScreenUnderPage(h, c);

    Entry next = Dispatch(c.page, p, h.problems);
    EXPECT_EQ(next, c.next);

    // While the page was up: the page in rows 1-24, the key prompt on row 25, no cursor.
    const CellArray& shown = h.machine.display.shown;
    EXPECT_TRUE(RowsArePage(shown, 1, 24));
    EXPECT_EQ(ShownText(shown, 25, 26, 29), "Press any key to continue ...");
    EXPECT_FALSE(h.machine.display.shownCursor.visible);

    Screen& s = p.screen;
    if (c.restoresRows) {
      EXPECT_TRUE(RowsArePattern(s, 1, 24));
    } else {
      EXPECT_TRUE(RowsArePage(s.Cells(), 1, 24));
    }
    if (c.row25 == Row25::kContinueHint) {
      ExpectContinueHint(s);
    } else {
      EXPECT_EQ(h.Row(25), std::string(80, ' '));
      for (int col = 1; col <= 80; ++col) ASSERT_EQ(h.Attr(25, col), 7);
    }
    EXPECT_EQ(s.foreground, 7);
    EXPECT_EQ(s.background, 0);
  }
}

// Five seconds pass while each page is up: no clock is written, the timer stays stopped
// afterwards, and the one event that fell due comes at the step after the timer goes on.
TEST(HelpPage, ClockStandsStillWhileThePageIsUpAndCatchesUpOnceAfterTimerOn) {
  for (const PageCase& c : kPages) {
    SCOPED_TRACE(static_cast<int>(c.page));
    Harness h;
    Program& p = h.program;
    PrepareScreenUnderPage(h, c);
    int clockWrites = 0;
    p.screen.onStore = [&](int k) {
      if (k == CellIndex(22, 47) && CellChar(p.screen.Cell(k)) == 198) ++clockWrites;
    };

    Dispatch(c.page, p, h.problems);
    EXPECT_EQ(clockWrites, 0);
    EXPECT_EQ(p.timer.state(), Timer::State::kStopped);
    p.Step([] {});
    EXPECT_EQ(clockWrites, 0);

    p.Step([&] { p.TimerOn(); });
    p.Step([] {});
    EXPECT_EQ(clockWrites, 1);
    EXPECT_EQ(h.Text(22, 34, 13), ClockInWords(h.machine.clock.TimeText()));
    p.Step([] {});
    EXPECT_EQ(clockWrites, 1);
  }
}

TEST(HelpPage, AnExtendedKeyDismissesThePageAsOneKey) {
  for (const std::string& key : {ExtendedKey(59), ExtendedKey(72), std::string(";")}) {
    Harness h;
    ShowScreenAndSave(h.program);
    h.machine.keyboard.Press(key);
    h.machine.keyboard.Press("x");
    EXPECT_EQ(Dispatch(Entry::kHelpBridge, h.program, h.problems), Entry::kBridgeDataEntry);
    EXPECT_EQ(h.machine.keyboard.Remaining(), 1u);
    EXPECT_TRUE(RowsArePattern(h.program.screen, 1, 24));
  }
}

TEST(HelpPage, MainMenuPageReturnsToTheMenuWithItsTransitionAndDate) {
  Harness h;
  std::vector<std::uint8_t> background(4000);
  for (std::size_t i = 0; i < background.size(); i += 2) {
    background[i] = 'S';
    background[i + 1] = 0x17;
  }
  h.machine.files.files[datafile::kMenuBackground] = background;
  h.program.options.title = false;  // the keys' delays count from the menu's wait
  std::string timeOfClock;          // the time of day when the clock was last written
  h.program.screen.onStore = [&](int k) {
    if (k == CellIndex(22, 46)) timeOfClock = h.machine.clock.TimeText();
  };
  h.machine.keyboard.Press(ExtendedKey(59), 1.0);
  h.machine.keyboard.Press("x", 5.0);
  h.machine.keyboard.Press("q", 2.5);
  EXPECT_FALSE(h.Run());
  EXPECT_EQ(h.Text(5, 31, 19), "DC NETWORK CIRCUITS");
  EXPECT_EQ(h.Text(1, 1, 3), "SSS");
  EXPECT_EQ(h.Text(22, 3, 19), "╡ January 5, 2005 ╞");
  EXPECT_EQ(h.Text(22, 33, 1), "╡");
  EXPECT_EQ(h.Text(22, 34, 13), ClockInWords(timeOfClock));
  EXPECT_EQ(h.Text(24, 26, 28), "     Press <F1> for Help    ");
}

TEST(HelpHints, HintLinesInTheirColours) {
  Screen s;
  ShowHelpHint(s);
  EXPECT_EQ(s.TextAt(24, 28, 25), "╡  Press <F1> for Help  ╞");
  EXPECT_EQ(CellAttr(s.At(24, 28)), 4);
  EXPECT_EQ(CellAttr(s.At(24, 30)), 4);
  EXPECT_EQ(CellAttr(s.At(24, 31)), 12);
  EXPECT_EQ(CellAttr(s.At(24, 49)), 12);
  EXPECT_EQ(CellAttr(s.At(24, 50)), 4);
  EXPECT_EQ(CellAttr(s.At(24, 52)), 4);
  EXPECT_EQ(s.TextAt(24, 27, 1), " ");
  EXPECT_EQ(s.TextAt(24, 53, 1), " ");
  ShowContinueHint(s);
  ExpectContinueHint(s);
  EXPECT_EQ(s.foreground, 27);
}

// The words of a help page as one text: its rows joined, every run of blanks made one.
std::string PageWords(const ArtPicture& picture) {
  std::string bytes;
  for (int row = picture.row1; row <= picture.row2; ++row) {
    for (int col = picture.col1; col <= picture.col2; ++col) {
      bytes += static_cast<char>(CellChar(picture.At(row, col)));
    }
    bytes += ' ';
  }
  std::string words;
  for (char ch : Cp437ToUtf8(bytes)) {
    if (ch != ' ' || (!words.empty() && words.back() != ' ')) words += ch;
  }
  return words;
}

// Each problem's page tells the keys of its result menu, the worked solution among them,
// and what a repeat puts in the fields; the pages of screens with current arrows say that
// the arrows follow the convention chosen at the main menu.
TEST(HelpPageText, TellsTheWorkedSolutionTheRepeatAndTheCurrentConvention) {
  const std::vector<std::string> result = {"W or F2 the worked solution",
                                           "a repeat opens each with its last entry",
                                           "Esc clears, Enter ends"};
  const std::vector<std::string> arrows = {"electron flow", "conventional current",
                                           "chosen with C at the main menu"};
  struct Case {
    const char* page;
    int start;
    std::vector<std::vector<std::string>> phrases;
  };
  const Case cases[] = {
      {"main menu",
       page::kHelpMainMenu,
       {{"W or F2 the worked solution",
         "A repeat opens each field with its last entry: Enter keeps it",
         "C at this menu switches the current arrows. Electron flow", "conventional current"}}},
      {"Thevenin-Norton", page::kHelpPolarity, {result, arrows, {"T or N the other equivalent"}}},
      {"Millman", page::kHelpMillman, {result, arrows}},
      {"bridge", page::kHelpBridge, {result}},
      {"superposition", page::kHelpSuperposition, {result}},
      {"delta to wye", page::kHelpDeltaToWye, {result, {"Last menu"}}},
      {"wye to delta", page::kHelpWyeToDelta, {result, {"Last menu"}}},
      {"conversions menu",
       page::kHelpConversions,
       {{"W or F2 shows the worked solution",
         "A repeat opens each field with its last entry: Enter keeps it, Esc clears it."}}},
  };
  for (const Case& c : cases) {
    const std::string words = PageWords(ProjectPicture(datafile::kPageLibrary, c.start));
    for (const auto& group : c.phrases) {
      for (const std::string& phrase : group) {
        EXPECT_NE(words.find(phrase), std::string::npos) << c.page << ": " << phrase;
      }
    }
  }
}

}  // namespace
}  // namespace orvex::testing
