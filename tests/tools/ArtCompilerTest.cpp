/*
 * Checks the picture compiler from parsing through to the library bytes. The small tests share one
 * 39-by-6 source from SmallSource and cover colour layers, sources that do not fit their
 * rectangle, keep-out cells and streams placed or sized wrongly. The last test compiles the
 * project's own pictures and draws each one back from the compiled bytes.
 */
#include <gtest/gtest.h>

#include "ProjectArt.h"
#include "screen/Buffers.h"
#include "screen/Screen.h"
#include "tools/ArtCompiler.h"

namespace orvex::testing {
namespace {

// A small picture for the Thevenin-equivalent slot (rows 15-20, columns 3-41).
std::string SmallSource(const std::string& extraHeader, const std::string& firstRow, int rows = 6) {
  // Colour '.' is 7 on 0 and 'y' is 14 on 1, which the tests expect as attribute 0x1E; any extra
  // header lines go before "characters:".
  std::string text =
      "picture: test\nfile: ORVEX.PSL\nstart: 2\nrows: 15-20\ncolumns: 3-41\n"
      "colour: . 7 on 0\ncolour: y 14 on 1\n" +
      extraHeader + "characters:\n" + firstRow + "\n";
  // The first row plus rows-1 empty lines makes a block of `rows` lines, so passing 5 or 7 breaks
  // the six-row rectangle.
  for (int row = 1; row < rows; ++row) text += "\n";
  // Rows 15-17 use "..yy": columns 3-4 take '.', and columns 5-41 take 'y' because the last letter
  // repeats. Rows 18-20 are all '.'.
  return text + "colours:\n..yy\n\"\n\"\n.\n\"\n\"\n";
}

TEST(ArtCompiler, ParsesCharactersAndColourLayers) {
  ArtPicture picture = ParseArt(SmallSource("", "┌─Ω±"), "test.art");
  EXPECT_EQ(picture.Width(), 39);
  EXPECT_EQ(picture.Height(), 6);
  // '┌' is code 218 in code page 437, and column 3 falls under the first '.'.
  EXPECT_EQ(picture.At(15, 3), MakeCell(218, 7));
  EXPECT_EQ(picture.At(15, 5), MakeCell(234, 0x1E));
  EXPECT_EQ(picture.At(15, 6), MakeCell(241, 0x1E));
  EXPECT_EQ(picture.At(15, 41), MakeCell(' ', 0x1E));  // short line: blanks, last letter on
  EXPECT_EQ(picture.At(17, 41), MakeCell(' ', 0x1E));  // " repeats the line above
  EXPECT_EQ(picture.At(18, 4), MakeCell(' ', 7));
}

TEST(ArtCompiler, RefusesSourcesThatDoNotCoverTheirRectangle) {
  struct Case {
    const char* name;
    std::string text;
    const char* problem;
  };
  // A row of 40 cells is one more than the 39 columns of 3-41.
  const std::vector<Case> cases = {
      {"a row too wide", SmallSource("", std::string(40, 'x')), "40 cells wide"},
      {"a row missing", SmallSource("", "x", 5), "5 lines"},
      {"a row too many", SmallSource("", "x", 7), "7 lines"},
      {"an unknown glyph", SmallSource("", "☃"), "code page 437 lacks"},
      {"an undeclared colour", SmallSource("", "x") + "", "is not declared"},
      {"no colour block", "picture: x\nfile: ORVEX.PSL\ncharacters:\n", "the block has 0 lines"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = c.text;
    // SmallSource always declares both '.' and 'y', so the undeclared letter is made by renaming
    // them afterwards.
    if (std::string(c.name) == "an undeclared colour") text.replace(text.find("..yy"), 4, "..zz");
    try {
      ParseArt(text, "test.art");
      ADD_FAILURE() << "accepted";
    } catch (const ArtError& error) {
      EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
    }
  }
}

TEST(ArtCompiler, KeepOutCellsMustStayBlankUnlessDrawnOverOnPurpose) {
  // "x+y z" puts '+' in column 4, 'y' in column 5 and a blank in column 6, so only columns 4 and 5
  // break the keep-out area.
  ArtPicture picture = ParseArt(SmallSource("keep-out: 15 4-6 value\n", "x+y z"), "test.art");
  auto violations = KeepOutViolations(picture);
  ASSERT_EQ(violations.size(), 2u);
  EXPECT_NE(violations[0].find("row 15, column 4 (value) holds \"+\""), std::string::npos);
  EXPECT_NE(violations[1].find("column 5"), std::string::npos);

  picture = ParseArt(SmallSource("keep-out: 15 4-6 value\ndraw-over: 15 4-5 sign\n", "x+y z"),
                     "test.art");
  EXPECT_TRUE(KeepOutViolations(picture).empty());
}

TEST(ArtCompiler, RefusesAStreamThatRunsIntoTheNextPicture) {
  // Alternating cells cannot be coded as runs: 234 words for 193 cells of room.
  std::string noisy;
  // Starting from column 0 the letters run b, a, b, …, giving 39 × 6 = 234 cells.
  for (int col = 0; col < 39; ++col) noisy += col % 2 ? "a" : "b";
  std::string text =
      "picture: t\nfile: ORVEX.PSL\nstart: 2\nrows: 15-20\ncolumns: 3-41\n"
      "colour: . 7 on 0\ncharacters:\n";
  for (int row = 0; row < 6; ++row) text += noisy + "\n";
  text += "colours:\n.\n\"\n\"\n\"\n\"\n\"\n";
  EncodedPicture encoded = EncodeForLibrary(ParseArt(text, "noisy.art"));
  EXPECT_EQ(encoded.stream.size(), 234u);
  EXPECT_EQ(encoded.budget, 193u);
  ASSERT_EQ(encoded.refusals.size(), 1u);
  // 234 − 193 = 41 words over, and the slot at cell 2 has room up to cell 2 + 193 = 195.
  EXPECT_NE(encoded.refusals[0].find("41 words into the next picture's start cell 195"),
            std::string::npos)
      << encoded.refusals[0];
}

TEST(ArtCompiler, RefusesMisplacedPictures) {
  std::string text = SmallSource("", "x");
  ArtPicture wrongStart = ParseArt(text, "t.art");
  wrongStart.start = 3;
  EXPECT_FALSE(EncodeForLibrary(wrongStart).refusals.empty());
  ArtPicture unused = wrongStart;
  unused.start = page::kUnused;
  EXPECT_FALSE(EncodeForLibrary(unused).refusals.empty());

  ArtPicture wrongRectangle = ParseArt(text, "t.art");
  // The bridge slot covers the whole screen, so a 39-by-6 rectangle does not match it.
  wrongRectangle.start = page::kBridge;
  auto refusals = EncodeForLibrary(wrongRectangle).refusals;
  ASSERT_FALSE(refusals.empty());
  EXPECT_NE(refusals[0].find("rows 1-25, columns 1-80"), std::string::npos);

  // Both pictures claim cell 2, and nothing supplies the other slots or the two whole-screen
  // images. Any refusal leaves the output bytes empty.
  CompiledArt compiled = CompileArt({ParseArt(text, "a.art"), ParseArt(text, "b.art")});
  auto has = [&](const std::string& problem) {
    return std::any_of(compiled.refusals.begin(), compiled.refusals.end(),
                       [&](const std::string& r) { return r.find(problem) != std::string::npos; });
  };
  EXPECT_TRUE(has("a second picture at cell 2"));
  EXPECT_TRUE(has("no picture for cell 195"));
  EXPECT_TRUE(has("no picture for SOLVE.BIN"));
  EXPECT_TRUE(compiled.pageLibrary.empty());
}

TEST(ArtCompiler, ProjectPicturesCompileAndDrawBackTheirSources) {
  auto pictures = ProjectPictures();
  CompiledArt compiled = CompileArt(pictures);
  for (const auto& refusal : compiled.refusals) ADD_FAILURE() << refusal;
  ASSERT_EQ(compiled.menuBackground.size(), 4000u);
  ASSERT_EQ(compiled.titlePicture.size(), 4000u);
  ASSERT_EQ(compiled.pageLibrary.size(), 34735u);
  EXPECT_EQ(std::string(compiled.pageLibrary.begin(), compiled.pageLibrary.begin() + 5), "ORVEX");

  // Read back as the program reads them: images as plain cells, pages through DrawPicture.
  std::vector<CellWord> store(1, 0);
  // Library cell k lies at byte 3733 + 2k, so reading starts at byte 3735 for cell 1. The zero
  // pushed first keeps store[k] equal to cell k, and each word is read low byte first.
  for (std::size_t byte = 3735; byte + 1 < compiled.pageLibrary.size(); byte += 2) {
    store.push_back(
        static_cast<CellWord>(compiled.pageLibrary[byte] | (compiled.pageLibrary[byte + 1] << 8)));
  }
  // (34735 − 3735) / 2 = 15500 cells after the leading zero.
  ASSERT_EQ(store.size(), 15501u);
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.source);
    Screen screen;
    if (picture.file == datafile::kPageLibrary) {
      DrawPicture(
          screen, picture.row1, picture.col1, picture.row2, picture.col2,
          std::span<const CellWord>(store).subspan(static_cast<std::size_t>(picture.start)));
    } else {
      const auto& bytes = picture.file == datafile::kMenuBackground ? compiled.menuBackground
                                                                    : compiled.titlePicture;
      // The image bytes alternate character then attribute, and the character goes into the low
      // byte.
      for (int i = 0; i < kCells; ++i) {
        screen.Store(i, static_cast<CellWord>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
      }
    }
    int mismatches = 0;
    for (int row = picture.row1; row <= picture.row2; ++row) {
      for (int col = picture.col1; col <= picture.col2; ++col) {
        if (screen.At(row, col) != picture.At(row, col)) ++mismatches;
      }
    }
    EXPECT_EQ(mismatches, 0);
  }
  // The cells of the unused block stay zero.
  for (int cell = page::kUnused; cell < page::kTheveninNorton; ++cell) {
    EXPECT_EQ(store[static_cast<std::size_t>(cell)], 0) << cell;
  }
}

}  // namespace
}  // namespace orvex::testing
