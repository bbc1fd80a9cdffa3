#pragma once
// Help pages and the two hint lines.

#include "shell/Flow.h"
#include "shell/PictureFiles.h"

namespace orvex {

// The row above the message row, where the screens show their help hint.
inline constexpr int kHintRow = kMessageRow - 1;

// "Press <F1> for Help" between red brackets on the hint row.
void ShowHelpHint(Screen& screen);
// "Press any key to continue ..." blinking on row 25.
void ShowContinueHint(Screen& screen);

// How the screen comes back when a help page's key has been pressed.
enum class AfterPage { kColoursOnly, kRestoreAndWipeRow25, kWipeRow25, kRestore };

// A help page: where it starts in the page library, how the screen comes back after it, and
// the entry that follows.
struct HelpPage {
  int startCell;
  AfterPage after;
  Entry next;
};

// The help pages (the screens' F1 branches save rows 1-24 first where needed).
namespace help {
using enum AfterPage;
inline constexpr HelpPage kMainMenu{page::kHelpMainMenu, kColoursOnly, Entry::kMainMenuA};
inline constexpr HelpPage kPolarity{page::kHelpPolarity, kRestoreAndWipeRow25,
                                    Entry::kTheveninPolarity};
inline constexpr HelpPage kConversions{page::kHelpConversions, kWipeRow25,
                                       Entry::kConversionsMenuAgain};
inline constexpr HelpPage kDeltaToWye{page::kHelpDeltaToWye, kRestore, Entry::kDeltaToWyeInput};
inline constexpr HelpPage kWyeToDelta{page::kHelpWyeToDelta, kRestore, Entry::kWyeToDeltaInput};
inline constexpr HelpPage kBridge{page::kHelpBridge, kRestore, Entry::kBridgeDataEntry};
inline constexpr HelpPage kMillman{page::kHelpMillman, kRestore, Entry::kMillmanDataEntry};
inline constexpr HelpPage kSuperposition{page::kHelpSuperposition, kRestore,
                                         Entry::kSuperpositionDataEntry};
}  // namespace help

// The clock stops, the page covers the screen until a key is pressed, then the screen is
// brought back as the page says; returns the page's next entry.
Entry ShowHelpPage(Program& program, const HelpPage& page);

}  // namespace orvex
