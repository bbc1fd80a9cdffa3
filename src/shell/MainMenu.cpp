/*
 * Runs the main menu. It draws one of three backgrounds with the date, then the menu box, then the
 * current-convention line. It then loops, restarting the timer and reading a key each time. C
 * toggles the arrow convention in place, a wrong key plays a tune, and any valid choice returns
 * the entry to go to. ClockTick and ExitSequence are the clock redraw and the final blank screen.
 */
#include "shell/MainMenu.h"

#include <string>

#include "core/Cp437.h"
#include "core/KeyCodes.h"
#include "effects/DateClock.h"
#include "effects/Transitions.h"
#include "effects/Tunes.h"
#include "screen/Boxes.h"
#include "screen/Text.h"
#include "shell/Help.h"

namespace orvex {
namespace {

// The current convention under the menu box, centred in its columns.
constexpr int kConventionRow = 17;
constexpr int kConventionLeft = 24;
// The convention line spans columns 24-56, which is 33 cells.
constexpr int kConventionWidth = 56 - 24 + 1;
constexpr int kConventionAttribute = AttributeOf(kWhite, kBlue);  // on the picture's blue
constexpr int kConventionKeyAttribute = AttributeOf(kLightCyan, kBlue);

std::string ConventionText(CurrentConvention convention) {
  return convention == CurrentConvention::kConventional ? "C  Arrows: conventional current"
                                                        : "C  Arrows: electron flow";
}

// "C", then the convention in use, centred in the line under the menu box.
void ShowConvention(Program& p) {
  const std::string text = ConventionText(p.convention);
  // Example: the conventional text has 31 characters, so it starts at column 24 + 1 = 25. The
  // electron-flow text has 24 characters, so it starts at 24 + 4 = 28.
  const int col = kConventionLeft + (kConventionWidth - static_cast<int>(text.size())) / 2;
  // Blanking the whole line first removes the leftover of the longer text when the convention
  // changes.
  FastPrint(p.screen, std::string(kConventionWidth, ' '), kConventionRow, kConventionLeft,
            kConventionAttribute);
  FastPrint(p.screen, text, kConventionRow, col, kConventionAttribute);
  // The leading C is drawn again in the key attribute, over the same cell.
  FastPrint(p.screen, "C", kConventionRow, col, kConventionKeyAttribute);
}

void ToggleConvention(Program& p) {
  p.convention = p.convention == CurrentConvention::kConventional
                     ? CurrentConvention::kElectronFlow
                     : CurrentConvention::kConventional;
  ShowConvention(p);
}

void DrawMenu(Program& p) {
  Screen& s = p.screen;
  p.Step([&] { DrawBox(s, 4, 24, 15, 56, 2, 14, 3, ""); });
  p.Step([&] {
    DrawDivider(s, 6, 24, 6, 56, 2, 14, 3);
    DrawDivider(s, 13, 24, 13, 56, 2, 14, 3);
  });
  p.Step([&] {
    FastPrint(s, "DC NETWORK CIRCUITS", 5, 31, kMenuTextAttribute);
    FastPrint(s, " [1] Thevenin-Norton Theorems", 7, 25, kMenuTextAttribute);
    FastPrint(s, " [2] Delta and Wye Circuit", 8, 25, kMenuTextAttribute);
    FastPrint(s, " [3] Bridge Circuits", 9, 25, kMenuTextAttribute);
    FastPrint(s, " [4] Millman's Theorem", 10, 25, kMenuTextAttribute);
    FastPrint(s, " [5] Superposition", 11, 25, kMenuTextAttribute);
    FastPrint(s, " [6] Return to System", 12, 25, kMenuTextAttribute);
    FastPrint(s, "     Select Response  [ ]", 14, 25, kMenuTextAttribute);
  });
  // Column 48 is the blank inside "[ ]", since the prompt starts at 25 and the blank is its 24th
  // character. Foreground 20 is a blinking 4 on background 3.
  p.Step([&] { PrintAt(s, 14, 48, 20, 3, "_"); });
  p.Step([&] { PrintAt(s, kHintRow, 26, 15, 0, "     Press <F1> for Help    "); });
  p.Step([&] { ShowConvention(p); });
}

// The code of the last byte of a key text.
int KeyCode(const std::string& key) {
  // For a key text of more than one byte, only the last byte decides.
  return static_cast<unsigned char>(key.back());
}

bool IsConventionKey(const std::string& key) {
  return key == "C" || key == "c";
}

}  // namespace

int ReadKeyCode(Program& program) {
  return KeyCode(program.ReadKeyText());
}

void ClockTick(Program& program) {
  Screen& s = program.screen;
  // The red brackets at columns 33 and 47 frame the clock, which is drawn from column 34.
  PrintAt(s, 22, 33, 4, 0, "╡"_cp);
  PrintAt(s, 22, 47, 4, 0, "╞"_cp);
  ShowClock(program.console, 22, 34, 10, 0);
}

void ShowMainBackground(Program& program, Background variant) {
  program.Step([&] {
    switch (variant) {
      case Background::kA:
        Dazzle(program.console, 2, 2, program.menuBackground);
        break;
      case Background::kB:
        Dazzle(program.console, 6, 2, program.menuBackground);
        break;
      case Background::kC:
        DazzleSplit(program.console, 2, program.menuBackground);
        break;
    }
  });
  program.Step([&] { ShowDate(program.console, 15, 0, 4, 0, 22, 4); });
}

Entry MainMenu(Program& p, Background variant) {
  ShowMainBackground(p, variant);
  DrawMenu(p);
  for (;;) {
    // The timer is switched on again before each key read, including after a convention toggle.
    p.Step([&] { p.TimerOn(); });
    std::string key;
    p.Step([&] { key = p.ReadKeyText(); });
    // The convention key is tested on the whole text, in either case, before the menu codes.
    if (IsConventionKey(key)) {
      p.Step([&] { ToggleConvention(p); });
      continue;
    }
    switch (KeyCode(key)) {
      case key::kF1:
        return Entry::kHelpMainMenu;
      case '1':
        return Entry::kTheveninNorton;
      case '2':
        return Entry::kConversionsMenu;
      case '3':
        // Choices 3-6 leave in plain grey on black; F1, 1 and 2 keep the current colours.
        SetColours(p.screen, 7, 0);
        return Entry::kBridge;
      case '4':
        SetColours(p.screen, 7, 0);
        return Entry::kMillman;
      case '5':
        SetColours(p.screen, 7, 0);
        return Entry::kSuperposition;
      case '6':
        p.timer.Off();
        SetColours(p.screen, 7, 0);
        return Entry::kExit;
      default:
        // The loop goes on, so only a listed key leaves the menu.
        p.Step([&] { WrongKeyTune(p.console); });
    }
  }
}

Entry ExitSequence(Program& p) {
  p.timer.Off();
  SetColours(p.screen, 7, 0);
  ClearScreen(p.screen);
  // Present is called explicitly so that the final blank screen is shown before the program ends.
  p.console.Present();
  return Entry::kEnd;
}

}  // namespace orvex
