#include "shell/Flow.h"

#include <string>

#include "effects/TitleEffects.h"
#include "effects/Transitions.h"
#include "screen/Keys.h"
#include "screen/Text.h"
#include "shell/PictureFiles.h"

namespace orvex {
namespace {

struct CreditLine {
  int row;
  const char* left;
  const char* right;
};

// The credit lines of the title screen, each as two halves of equal length.
constexpr CreditLine kCredits[] = {
    {10, "ORV", "EX "},
    {11, "b", "y"},
    {12, "an ORVEX", " project"},
    {13, "DC networ", "k solver "},
    {14, "written fr", "om scratch"},
    {22, "made by the ORV", "EX contributors"},
};

void TitleSequence(Program& p) {
  p.Step([&] { DazzleSplit(p.console, 2, p.titlePicture); });
  p.Step([&] { ExplodeWindow(p.screen, 27, 9, 54, 15, "", 1, 3, 4, 0); });
  for (std::size_t i = 0; i < std::size(kCredits); ++i) {
    const CreditLine& line = kCredits[i];
    p.Step([&] { SpreadText(p.console, line.row, 40, 14, 0, line.left, line.right, 1, 600, 0); });
    if (i + 1 < std::size(kCredits)) p.Step([&] { WaitTicks(p.console, 6); });
  }
  p.Step([&] { WaitSeconds(p.console, 2); });
}

// The title screen. A key typed while it runs ends it at once; the key is kept for the main
// menu, which reads it as if typed there.
void TitleScreen(Program& p) {
  KeysEndWaits skippable(p.console);
  try {
    TitleSequence(p);
  } catch (const KeyInterrupt&) {
  }
}

}  // namespace

void StartUp(Program& p) {
  Screen& s = p.screen;
  SetCursorShape(s, false);
  // The program-wide images were created with the program: a blank screen of character 0
  // on attribute 7, and zero-filled images for the files to fill.
  LoadPictures(p);
  if (p.console.platform.display.IsMonochrome()) {
    p.scheme =
        ColourScheme{.bannerColour = kLightGrey, .hotKeyAttribute = kHotKeyMonochromeAttribute};
  }
  p.Step([&] { ClearScreen(s); });
  if (p.options.title) TitleScreen(p);
}

}  // namespace orvex
