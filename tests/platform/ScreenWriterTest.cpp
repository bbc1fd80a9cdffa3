#include <gtest/gtest.h>

#include <string>

#include "core/Colours.h"
#include "platform/ScreenWriter.h"

namespace orvex {
namespace {

constexpr CellWord kBlank = MakeCell(0, kPlainAttribute);

CellArray BlankScreen() {
  CellArray cells;
  cells.fill(kBlank);
  return cells;
}

void Put(CellArray& cells, int row, int col, char ch, int attr = kPlainAttribute) {
  cells[static_cast<std::size_t>(CellIndex(row, col))] = MakeCell(ch, attr);
}

ScreenWriter::StyleOf Colours(int count) {
  return [count](int attribute) { return ColourStyle(attribute, count); };
}

// A writer whose terminal shows a blank screen with the cursor hidden.
struct Fixture {
  explicit Fixture(TerminalControls controls = AnsiControls(),
                   ScreenWriter::StyleOf styleOf = Colours(16))
      : writer(std::move(controls), std::move(styleOf)) {
    writer.Clear();
    writer.Update(cells, cursor);
  }
  std::string Update() { return writer.Update(cells, cursor); }

  ScreenWriter writer;
  CellArray cells = BlankScreen();
  CursorState cursor;  // hidden
};

TEST(ScreenWriter, TypedCharacterCostsItsStyleAndGlyphOnly) {
  Fixture f;
  f.cursor = {.row = 12, .col = 34, .visible = true};
  EXPECT_EQ(f.Update(), "\x1b[12;34H\x1b[?25h");
  Put(f.cells, 12, 34, '5', AttributeOf(kWhite, kBlack));
  f.cursor.col = 35;
  // No reset before or after, no move: the cursor already stands where the glyph goes and
  // is left where the next one will.
  EXPECT_EQ(f.Update(), "\x1b[97m5");
  EXPECT_EQ(f.Update(), "") << "nothing changed, nothing sent";
  Put(f.cells, 12, 35, '6', AttributeOf(kWhite, kBlack));
  f.cursor.col = 36;
  EXPECT_EQ(f.Update(), "6") << "the style is still set";
}

TEST(ScreenWriter, OneSgrNamesOnlyWhatChanges) {
  struct Case {
    int from, to, colours;
    const char* sgr;
  };
  const Case cases[] = {
      {AttributeOf(kLightGrey, kBlue), AttributeOf(kWhite, kBlue), 16, "\x1b[97m"},
      {AttributeOf(kLightGrey, kBlue), AttributeOf(kLightGrey, kGreen), 16, "\x1b[42m"},
      {AttributeOf(kLightGrey, kBlue), AttributeOf(kYellow, kGreen), 16, "\x1b[93;42m"},
      {AttributeOf(kLightGrey, kBlack), AttributeOf(kLightGrey + kBlink, kBlack), 16, "\x1b[5m"},
      // Turning an attribute off starts from a reset.
      {AttributeOf(kLightGrey + kBlink, kBlack), AttributeOf(kLightGrey, kBlack), 16,
       "\x1b[0;37;40m"},
      // Eight colours: bright is bold.
      {AttributeOf(kLightGrey, kBlack), AttributeOf(kWhite, kBlack), 8, "\x1b[1m"},
      {AttributeOf(kWhite, kBlack), AttributeOf(kLightGrey, kBlack), 8, "\x1b[0;37;40m"},
      {AttributeOf(kBlue, kBlack), AttributeOf(kRed, kBlack), 8, "\x1b[31m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    Fixture f(AnsiControls(), Colours(c.colours));
    Put(f.cells, 1, 1, 'a', c.from);
    f.Update();
    Put(f.cells, 1, 2, 'b', c.to);
    EXPECT_EQ(f.Update(), std::string(c.sgr) + "b");
  }
}

TEST(ScreenWriter, HiddenCellsSendNoStyleOfTheirOwn) {
  Fixture f(AnsiControls(), MonochromeStyle);
  Put(f.cells, 1, 1, 'A', AttributeOf(kWhite, kBlack));      // bright
  Put(f.cells, 1, 2, 'B', AttributeOf(kDarkGrey, kBlack));   // bright and hidden
  Put(f.cells, 1, 3, 'C', AttributeOf(kBlack, kLightGrey));  // reversed
  EXPECT_EQ(f.Update(), "\x1b[1mA \x1b[0;7mC");
}

TEST(ScreenWriter, CursorMovesTheCheapestWay) {
  struct Case {
    const char* what;
    int firstCol, secondCol;
    const char* bytes;
  };
  const Case cases[] = {
      {"a short gap is written again", 10, 13, "\x1b[3;10Hx  x"},
      {"a long gap is a column move", 10, 40, "\x1b[3;10Hx\x1b[40Gx"},
      {"backwards is a column move", 40, 10, "\x1b[3;10Hx\x1b[40Gx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    Put(f.cells, 3, c.firstCol, 'x');
    Put(f.cells, 3, c.secondCol, 'x');
    EXPECT_EQ(f.Update(), c.bytes);
  }
  Fixture f;
  Put(f.cells, 3, 10, 'x');
  Put(f.cells, 3, 12, 'x', AttributeOf(kYellow, kBlack));
  Put(f.cells, 3, 15, 'x');
  // A gap in the pen's style is written again; one in another style is moved over.
  EXPECT_EQ(f.Update(), "\x1b[3;10Hx \x1b[93mx\x1b[2C\x1b[37mx");
}

TEST(ScreenWriter, TheLastColumnLeavesTheCursorToBeMoved) {
  Fixture f;
  Put(f.cells, 2, 80, 'x');
  Put(f.cells, 3, 1, 'y');
  EXPECT_EQ(f.Update(), "\x1b[2;80Hx\x1b[3;1Hy");
}

TEST(ScreenWriter, RunsRepeatWhereTheTerminalCan) {
  TerminalControls repeating = AnsiControls();
  repeating.repeats = true;
  Fixture f(repeating);
  for (int col = 1; col <= 10; ++col) Put(f.cells, 5, col, 'x');
  for (int col = 20; col <= 22; ++col) Put(f.cells, 5, col, '\xcd');  // a frame line
  Put(f.cells, 5, 30, 'y');
  Put(f.cells, 5, 31, 'y');
  // Box-drawing glyphs are written out: some terminals repeat only plain characters. Two
  // plain ones are cheaper written out too.
  EXPECT_EQ(f.Update(), "\x1b[5;1Hx\x1b[9b\x1b[9C═══\x1b[7Cyy");

  Fixture plain;
  for (int col = 1; col <= 4; ++col) Put(plain.cells, 5, col, 'x');
  EXPECT_EQ(plain.Update(), "\x1b[5;1Hxxxx");
}

TEST(ScreenWriter, RunsOfBlanksAreErased) {
  const CellWord blueBlank = MakeCell(' ', AttributeOf(kLightGrey, kBlue));
  struct Case {
    const char* what;
    bool repeats;
    int firstCol, lastCol;
    const char* bytes;
  };
  const Case cases[] = {
      {"to the end of the row", false, 61, 80, "\x1b[3;61H\x1b[44m\x1b[K"},
      {"within the row", false, 11, 30, "\x1b[3;11H\x1b[44m\x1b[20X"},
      {"a repeat moves the cursor on", true, 11, 30, "\x1b[3;11H\x1b[44m \x1b[19b"},
      {"short runs are written", false, 11, 12, "\x1b[3;11H\x1b[44m  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TerminalControls controls = AnsiControls();
    controls.repeats = c.repeats;
    Fixture f(controls);
    for (int col = c.firstCol; col <= c.lastCol; ++col) {
      f.cells[static_cast<std::size_t>(CellIndex(3, col))] = blueBlank;
    }
    EXPECT_EQ(f.Update(), c.bytes);
    EXPECT_EQ(f.Update(), "");
  }
  // After an erase the cursor has not moved: the next cell is reached by a move, which the
  // choice between erasing and writing counts.
  Fixture f;
  for (int col = 11; col <= 20; ++col)
    f.cells[static_cast<std::size_t>(CellIndex(3, col))] = blueBlank;
  Put(f.cells, 3, 21, 'x');
  EXPECT_EQ(f.Update(), "\x1b[3;11H\x1b[44m \x1b[9X\x1b[9C\x1b[40mx");
  // An underlined blank shows its underline: it is written.
  Fixture mono(AnsiControls(), MonochromeStyle);
  for (int col = 1; col <= 10; ++col) Put(mono.cells, 3, col, ' ', AttributeOf(kBlue, kBlack));
  EXPECT_EQ(mono.Update(), "\x1b[3;1H\x1b[4m          ");
}

TEST(ScreenWriter, ClearLeavesBlanksUnwrittenWhereTheClearShowsThem) {
  ScreenWriter writer(AnsiControls(), Colours(16));
  CellArray cells = BlankScreen();
  Put(cells, 1, 1, 'A');
  EXPECT_EQ(writer.Clear(), "\x1b[0;37;40m\x1b[H\x1b[2J");
  EXPECT_EQ(writer.Update(cells, {}), "\x1b[?25lA");

  TerminalControls noErase = AnsiControls();
  noErase.backgroundErase = false;
  ScreenWriter plainClear(noErase, Colours(16));
  plainClear.Clear();
  // The clear shows the terminal's own colours: every cell has to be written.
  std::string everything = plainClear.Update(cells, {});
  EXPECT_EQ(everything.substr(0, 10), "\x1b[?25lA   ");
  EXPECT_GT(everything.size(), static_cast<std::size_t>(kCells));
}

TEST(ScreenWriter, BottomRightCellOnATerminalThatWouldScroll) {
  TerminalControls scrolling = AnsiControls();
  scrolling.lastCellScrolls = true;
  Fixture f(scrolling);
  Put(f.cells, 25, 80, 'z');
  EXPECT_EQ(f.Update(), "\x1b[25;80H\x1b[?7lz\x1b[?7h");

  // A run of equal cells up to it stops short of it.
  scrolling.repeats = true;
  Fixture run(scrolling);
  for (int col = 71; col <= 80; ++col) Put(run.cells, 25, col, 'z');
  EXPECT_EQ(run.Update(), "\x1b[25;71Hz\x1b[8b\x1b[?7lz\x1b[?7h");

  scrolling.repeats = false;
  scrolling.marginsOff.clear();
  Fixture without(scrolling);
  Put(without.cells, 25, 80, 'z');
  EXPECT_EQ(without.Update(), "") << "left out rather than scroll the screen";
}

TEST(ScreenWriter, CursorShownAndHiddenOnlyWhenThatChanges) {
  Fixture f;
  f.cursor = {.row = 1, .col = 5, .visible = true};
  EXPECT_EQ(f.Update(), "\x1b[5G\x1b[?25h");
  EXPECT_EQ(f.Update(), "");
  f.cursor.visible = false;
  EXPECT_EQ(f.Update(), "\x1b[?25l");
  EXPECT_EQ(f.Update(), "");
}

TEST(ScreenWriter, ForgetDrawsEverythingAgain) {
  Fixture f;
  Put(f.cells, 1, 1, 'A');
  f.Update();
  f.writer.Forget();
  // Style unknown: set from a reset; the cursor's state unknown: hidden again; every row
  // written (its blanks erased).
  std::string expected = "\x1b[?25l\x1b[H\x1b[0;37;40mA\x1b[K";
  for (int row = 2; row <= kRows; ++row) expected += "\x1b[" + std::to_string(row) + ";1H\x1b[K";
  EXPECT_EQ(f.Update(), expected);
}

}  // namespace
}  // namespace orvex
