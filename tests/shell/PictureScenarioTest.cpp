// Every screen of the program over its picture: whatever the program prints must land on
// cells its picture leaves blank (or on the cells it replaces on purpose).

#include <gtest/gtest.h>

#include "Harness.h"
#include "ProjectArt.h"
#include "core/Cp437.h"
#include "screen/Keys.h"

namespace orvex::testing {
namespace {

// F1 as the two-byte extended key text, compared against script entries to choose Press over Type.
const std::string kF1 = ExtendedKey(key::kF1);

// The cells where the screen differs from the picture although the picture drew on them.
std::vector<std::string> PrintedOverDrawing(const Harness& h, const ArtPicture& picture) {
  // Each fault is recorded as "row,col "shown" over "drawn"", both characters turned from CP437
  // into UTF-8 for the failure output.
  std::vector<std::string> faults;
  for (int row = picture.row1; row <= picture.row2; ++row) {
    for (int col = picture.col1; col <= picture.col2; ++col) {
      CellWord drawn = picture.At(row, col);
      CellWord shown = h.program.screen.At(row, col);
      // Both a space and a zero character count as blank, so text printed over either kind of cell
      // is allowed.
      bool blank = CellChar(drawn) == ' ' || CellChar(drawn) == 0;
      // Cells inside any of the picture's drawOver areas may change freely.
      bool onPurpose = std::any_of(picture.drawOver.begin(), picture.drawOver.end(),
                                   [&](const ArtArea& a) { return a.Contains(row, col); });
      // Only a cell that changed, was drawn on and lies outside every drawOver area is counted as
      // a fault.
      if (shown != drawn && !blank && !onPurpose) {
        faults.push_back(std::to_string(row) + "," + std::to_string(col) + " \"" +
                         Cp437ToUtf8(std::string(1, static_cast<char>(CellChar(shown)))) +
                         "\" over \"" +
                         Cp437ToUtf8(std::string(1, static_cast<char>(CellChar(drawn)))) + "\"");
      }
    }
  }
  return faults;
}

// One screen check: the key script, the picture file, the index of the picture within that file,
// and a flag.
struct ScreenCase {
  const char* name;
  std::vector<std::string> keys;
  std::string file;
  int start;
  bool whole;  // the whole picture must be on screen, not only where nothing is printed
};

// Installs the project files, queues the keys and runs the program until it stops, then compares
// the screen with the picture.
void RunCase(const ScreenCase& c) {
  SCOPED_TRACE(c.name);
  Harness h;
  InstallProjectFiles(h.machine.files);
  for (const auto& key : c.keys) {
    // F1 is one key of two bytes; every other script is typed byte by byte.
    if (key == kF1) {
      h.machine.keyboard.Press(key);
    } else {
      h.machine.keyboard.Type(key);
    }
  }
  // Runs the program with the queued keys.
  h.Run();
  ArtPicture picture = ProjectPicture(c.file, c.start);
  // ASSERT ends the case here, because an empty picture would make every later check pass without
  // proving anything.
  ASSERT_FALSE(picture.cells.empty());
  auto faults = PrintedOverDrawing(h, picture);
  for (const auto& fault : faults) ADD_FAILURE() << fault;
  // The picture really is there: most of its drawn cells are shown unchanged.
  int drawn = 0, kept = 0;
  for (int row = picture.row1; row <= picture.row2; ++row) {
    for (int col = picture.col1; col <= picture.col2; ++col) {
      CellWord cell = picture.At(row, col);
      // Only spaces are skipped here, so zero-character cells count as drawn.
      if (CellChar(cell) == ' ') continue;
      ++drawn;
      kept += h.program.screen.At(row, col) == cell;
    }
  }
  // Integer division rounds down: with 100 drawn cells, more than 90 must be kept.
  EXPECT_GT(kept, drawn * 9 / 10) << kept << " of " << drawn;
}

// Calls StartUp alone rather than Run, so the screen is checked while the title picture is still
// up.
TEST(PictureScenario, TitleScreenCreditsLandInTheWindowAndOnBlanks) {
  Harness h;
  InstallProjectFiles(h.machine.files);
  StartUp(h.program);
  for (const auto& fault : PrintedOverDrawing(h, ProjectPicture(datafile::kTitlePicture))) {
    ADD_FAILURE() << fault;
  }
  // The credit text is checked at fixed rows and columns as well as for not covering drawn cells.
  EXPECT_EQ(h.Text(10, 38, 5), "ORVEX");
  EXPECT_EQ(h.Text(11, 40, 2), "by");
  EXPECT_EQ(h.Text(22, 26, 30), "made by the ORVEX contributors");
}

TEST(PictureScenario, ShellScreensLandOnBlanks) {
  const std::vector<ScreenCase> cases = {
      {"main menu", {}, datafile::kMenuBackground, 0, true},
      {"main menu help", {kF1}, datafile::kPageLibrary, page::kHelpMainMenu, true},
  };
  for (const auto& c : cases) RunCase(c);
}

// Each script begins at the main menu; number keys pick entries, and lines ending in "\r" are
// typed field by field.
TEST(PictureScenario, ProblemScreensLandOnBlanks) {
  const std::vector<ScreenCase> cases = {
      {"polarity help", {"1", kF1}, datafile::kPageLibrary, page::kHelpPolarity, true},
      {"Thevenin",
       {"1", "1", "1k\r1k\r1k\r10\r5\r", "T"},
       datafile::kPageLibrary,
       page::kTheveninNorton,
       true},
      {"Thevenin equivalent",
       {"1", "1", "1k\r1k\r1k\r10\r5\r", "T"},
       datafile::kPageLibrary,
       page::kTheveninEquivalent,
       true},
      {"Norton equivalent",
       {"1", "3", "1k\r1k\r1k\r10\r5\r", "N"},
       datafile::kPageLibrary,
       page::kNortonEquivalent,
       true},
      {"conversions menu", {"2"}, datafile::kPageLibrary, page::kConversionsMenu, true},
      {"conversions help", {"2", kF1}, datafile::kPageLibrary, page::kHelpConversions, true},
      {"delta to wye",
       {"2", "1", "x", "10\r20\r30\r"},
       datafile::kPageLibrary,
       page::kDeltaWye,
       true},
      {"delta to wye help", {"2", "1", kF1}, datafile::kPageLibrary, page::kHelpDeltaToWye, true},
      {"wye to delta",
       {"2", "2", "x", "1k\r2k\r3k\r"},
       datafile::kPageLibrary,
       page::kDeltaWye,
       true},
      {"wye to delta help", {"2", "2", kF1}, datafile::kPageLibrary, page::kHelpWyeToDelta, true},
      {"bridge",
       {"3", "x", "-12\r1k\r2k\r2k\r1k\r500\r"},
       datafile::kPageLibrary,
       page::kBridge,
       true},
      {"bridge help", {"3", kF1}, datafile::kPageLibrary, page::kHelpBridge, true},
      {"Millman",
       {"4", "x", "12\r6\r-6\r100\r100\r100\r"},
       datafile::kPageLibrary,
       page::kMillman,
       true},
      {"Millman help", {"4", kF1}, datafile::kPageLibrary, page::kHelpMillman, true},
      {"superposition",
       {"5", "x", "12\r-24\r100\r100\r"},
       datafile::kPageLibrary,
       page::kSuperposition,
       true},
      {"superposition help", {"5", kF1}, datafile::kPageLibrary, page::kHelpSuperposition, true},
  };
  // "Thevenin" and "Thevenin equivalent" use the same keys, so one run's screen is checked against
  // two different pages.
  for (const auto& c : cases) RunCase(c);
}

}  // namespace
}  // namespace orvex::testing
