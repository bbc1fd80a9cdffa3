#include "shell/MainMenu.h"

#include "core/Cp437.h"
#include "effects/DateClock.h"
#include "effects/Transitions.h"
#include "effects/Tunes.h"
#include "screen/Boxes.h"
#include "screen/Text.h"

namespace orvex {
namespace {

constexpr int kMenuAttribute = 52;  // red on cyan

void DrawMenu(Program& p) {
  Screen& s = p.screen;
  p.Step([&] { DrawBox(s, 4, 24, 15, 56, 2, 14, 3, ""); });
  p.Step([&] {
    DrawDivider(s, 6, 24, 6, 56, 2, 14, 3);
    DrawDivider(s, 13, 24, 13, 56, 2, 14, 3);
  });
  p.Step([&] {
    FastPrint(s, "DC NETWORK CIRCUITS", 5, 31, kMenuAttribute);
    FastPrint(s, " [1] Thevenin-Norton Theorems", 7, 25, kMenuAttribute);
    FastPrint(s, " [2] Delta and Wye Circuit", 8, 25, kMenuAttribute);
    FastPrint(s, " [3] Bridge Circuits", 9, 25, kMenuAttribute);
    FastPrint(s, " [4] Millman's Theorem", 10, 25, kMenuAttribute);
    FastPrint(s, " [5] Superposition", 11, 25, kMenuAttribute);
    FastPrint(s, " [6] Return to System", 12, 25, kMenuAttribute);
    FastPrint(s, "     Select Response  [ ]", 14, 25, kMenuAttribute);
  });
  p.Step([&] { PrintAt(s, 14, 48, 20, 3, "_"); });
  p.Step([&] { PrintAt(s, 24, 26, 15, 0, "     Press <F1> for Help    "); });
}

}  // namespace

int ReadKeyCode(Program& program) {
  std::string key = program.ReadKeyText();
  return static_cast<unsigned char>(key.back());
}

void ClockTick(Program& program) {
  Screen& s = program.screen;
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
    p.Step([&] { p.TimerOn(); });
    int code = 0;
    p.Step([&] { code = ReadKeyCode(p); });
    switch (code) {
      case 59:
        return Entry::kHelpMainMenu;
      case 49:
        return Entry::kTheveninNorton;
      case 50:
        return Entry::kConversionsMenu;
      case 51:
        SetColours(p.screen, 7, 0);
        return Entry::kBridge;
      case 52:
        SetColours(p.screen, 7, 0);
        return Entry::kMillman;
      case 53:
        SetColours(p.screen, 7, 0);
        return Entry::kSuperposition;
      case 54:
        p.timer.Off();
        SetColours(p.screen, 7, 0);
        return Entry::kExit;
      default:
        p.Step([&] { WrongKeyTune(p.console); });
    }
  }
}

Entry ExitSequence(Program& p) {
  p.timer.Off();
  SetColours(p.screen, 7, 0);
  ClearScreen(p.screen);
  p.console.Present();
  return Entry::kEnd;
}

}  // namespace orvex
