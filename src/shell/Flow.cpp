#include "shell/Flow.h"

#include <string>

#include "effects/TitleEffects.h"
#include "effects/Transitions.h"
#include "screen/Keys.h"
#include "screen/Text.h"
#include "shell/Help.h"
#include "shell/MainMenu.h"
#include "shell/PictureFiles.h"
#include "shell/ResultMenu.h"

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
  p.Step([&] { ExplodeWindow(p.screen, 27, 9, 54, 15, "", 1, 3, 4, 0, 0); });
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

Entry MainMenuA(Program& p) {
  return MainMenu(p, Background::kA);
}
Entry MainMenuB(Program& p) {
  return MainMenu(p, Background::kB);
}
Entry MainMenuC(Program& p) {
  return MainMenu(p, Background::kC);
}

}  // namespace

void ScreenTable::Merge(const ScreenTable& other) {
  for (const auto& [entry, routine] : other.routines_) routines_[entry] = routine;
}

ScreenRoutine ScreenTable::Find(Entry entry) const {
  auto found = routines_.find(entry);
  return found == routines_.end() ? nullptr : found->second;
}

ScreenTable ShellScreens() {
  ScreenTable table;
  table.Add(Entry::kMainMenuA, MainMenuA);
  table.Add(Entry::kMainMenuB, MainMenuB);
  table.Add(Entry::kMainMenuC, MainMenuC);
  table.Add(Entry::kExit, ExitSequence);
  AddHelpPages(table);
  AddResultMenus(table);
  return table;
}

void StartUp(Program& p) {
  Screen& s = p.screen;
  SetCursorShape(s, false);
  // The program-wide images were created with the program: a blank screen of character 0
  // on attribute 7, and zero-filled images for the files to fill.
  LoadPictures(p);
  DazzleInit(p.console);
  if (p.console.platform.display.IsMonochrome()) {
    p.scheme = ColourScheme{.bannerColour = 7, .hotKeyAttribute = 15};
  }
  p.Step([&] { ClearScreen(s); });
  if (p.options.title) TitleScreen(p);
}

void RunFrom(Program& program, const ScreenTable& screens, Entry first) {
  Entry next = first;
  while (next != Entry::kEnd) {
    ScreenRoutine routine = screens.Find(next);
    if (routine == nullptr) {
      next = Entry::kMainMenuB;
      continue;
    }
    next = routine(program);
  }
}

void RunProgram(Program& program, const ScreenTable& screens) {
  StartUp(program);
  RunFrom(program, screens, Entry::kMainMenuA);
}

}  // namespace orvex
