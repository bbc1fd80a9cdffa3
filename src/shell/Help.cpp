#include "shell/Help.h"

#include <string>

#include "core/Cp437.h"
#include "screen/Keys.h"
#include "screen/Text.h"
#include "shell/PictureFiles.h"

namespace orvex {
namespace {

enum class AfterPage { kColoursOnly, kRestoreAndWipeRow25, kWipeRow25, kRestore };

const std::string kBlankRow(kCols, ' ');

// A help page: the clock stops, the page covers the screen until a key is pressed, then
// the screen is brought back as `after` says.
Entry ShowHelpPage(Program& p, int startCell, AfterPage after, Entry next) {
  Screen& s = p.screen;
  p.Step([&] { p.timer.Stop(); });
  p.Step([&] {
    ClearScreen(s);
    SetCursorShape(s, false);
  });
  p.Step([&] { DrawPicture(s, 1, 1, 25, 80, p.Page(startCell)); });
  p.Step([&] { ShowContinueHint(s); });
  p.Step([&] { WaitKey(p.console); });
  p.Step([&] {
    switch (after) {
      case AfterPage::kColoursOnly:
        SetColours(s, 7, 0);
        break;
      case AfterPage::kRestoreAndWipeRow25:
        RestoreRect(s, p.saveBuffer, 1, 1, 24, 80);
        FastPrint(s, kBlankRow, 25, 1, 7);
        SetColours(s, 7, 0);
        break;
      case AfterPage::kWipeRow25:
        SetColours(s, 7, 0);
        FastPrint(s, kBlankRow, 25, 1, 7);
        break;
      case AfterPage::kRestore:
        RestoreRect(s, p.saveBuffer, 1, 1, 24, 80);
        SetColours(s, 7, 0);
        break;
    }
  });
  return next;
}

template <int kStartCell, AfterPage kAfter, Entry kNext>
Entry HelpPage(Program& p) {
  return ShowHelpPage(p, kStartCell, kAfter, kNext);
}

}  // namespace

void ShowHelpHint(Screen& screen) {
  PrintAt(screen, 24, 28, 4, 0, "╡                       ╞"_cp);
  PrintAt(screen, 24, 31, 12, 0, "Press <F1> for Help");
}

void ShowContinueHint(Screen& screen) {
  PrintAt(screen, 25, 26, 27, 0, "Press any key to continue ...");
}

void AddHelpPages(ScreenTable& table) {
  using enum AfterPage;
  table.Add(Entry::kHelpMainMenu, HelpPage<page::kHelpMainMenu, kColoursOnly, Entry::kMainMenuA>);
  table.Add(Entry::kHelpPolarity,
            HelpPage<page::kHelpPolarity, kRestoreAndWipeRow25, Entry::kTheveninPolarity>);
  table.Add(Entry::kHelpConversions,
            HelpPage<page::kHelpConversions, kWipeRow25, Entry::kConversionsMenuAgain>);
  table.Add(Entry::kHelpDeltaToWye,
            HelpPage<page::kHelpDeltaToWye, kRestore, Entry::kDeltaToWyeInput>);
  table.Add(Entry::kHelpWyeToDelta,
            HelpPage<page::kHelpWyeToDelta, kRestore, Entry::kWyeToDeltaInput>);
  table.Add(Entry::kHelpBridge, HelpPage<page::kHelpBridge, kRestore, Entry::kBridgeDataEntry>);
  table.Add(Entry::kHelpMillman, HelpPage<page::kHelpMillman, kRestore, Entry::kMillmanDataEntry>);
  table.Add(Entry::kHelpSuperposition,
            HelpPage<page::kHelpSuperposition, kRestore, Entry::kSuperpositionDataEntry>);
}

}  // namespace orvex
