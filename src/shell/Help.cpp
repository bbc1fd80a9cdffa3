/*
 * Shows a full-screen help page from the page library, then brings back the screen the page came
 * from. It also prints the F1 hint and the blinking continue hint that the screens share.
 */
#include "shell/Help.h"

#include <string>

#include "core/Cp437.h"
#include "screen/Keys.h"
#include "screen/Text.h"
#include "shell/PictureFiles.h"

namespace orvex {
Entry ShowHelpPage(Program& p, const HelpPage& page) {
  Screen& s = p.screen;
  // The timer is stopped first, so the clock does not draw over the page while it is shown.
  p.Step([&] { p.timer.Stop(); });
  p.Step([&] {
    ClearScreen(s);
    SetCursorShape(s, false);
  });
  p.Step([&] { DrawPicture(s, 1, 1, kRows, kCols, p.Page(page.startCell)); });
  p.Step([&] { ShowContinueHint(s); });
  p.Step([&] { WaitKey(p.console); });
  p.Step([&] {
    switch (page.after) {
      case AfterPage::kColoursOnly:
        SetColours(s, kLightGrey, kBlack);
        break;
      case AfterPage::kRestoreAndWipeRow25:
        // Rows 1-24 come back from the save buffer. Row 25 still shows the continue hint, so it is
        // blanked in the plain attribute.
        RestoreRect(s, p.saveBuffer, 1, 1, kMessageRow - 1, kCols);
        FastPrint(s, Filled(kCols), kMessageRow, 1, kPlainAttribute);
        SetColours(s, kLightGrey, kBlack);
        break;
      case AfterPage::kWipeRow25:
        // FastPrint uses its own attribute, so this order gives the same cells as
        // kRestoreAndWipeRow25.
        SetColours(s, kLightGrey, kBlack);
        FastPrint(s, Filled(kCols), kMessageRow, 1, kPlainAttribute);
        break;
      case AfterPage::kRestore:
        RestoreRect(s, p.saveBuffer, 1, 1, kMessageRow - 1, kCols);
        SetColours(s, kLightGrey, kBlack);
        break;
    }
  });
  return page.next;
}

void ShowHelpHint(Screen& screen) {
  PrintAt(screen, kHintRow, 28, 4, 0, "╡                       ╞"_cp);
  PrintAt(screen, kHintRow, 31, 12, 0, "Press <F1> for Help");
}

void ShowContinueHint(Screen& screen) {
  // Foreground 27 is colour 11 plus 16, which makes the text blink.
  PrintAt(screen, kMessageRow, 26, 27, 0, "Press any key to continue ...");
}

}  // namespace orvex
