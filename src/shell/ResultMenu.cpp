/*
 * Prints a one-line result menu on the message row and turns the key pressed into the next Entry.
 * ShowResultMenu first builds the worked solution, then prints the line, its hot letters and, only
 * when a solution exists, the W hint. KeyLoop then waits. Every drawing and key step runs through
 * Program::Step, so a run-time error shows the error line instead of ending the menu.
 */
#include "shell/ResultMenu.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "core/Cp437.h"
#include "effects/Tunes.h"
#include "screen/Keys.h"
#include "screen/Text.h"
#include "shell/WorkedPages.h"

namespace orvex {
namespace {

struct HotLetter {
  char letter;
  int col;
};

Entry RepeatEntry(Problem problem) {
  switch (problem) {
    case Problem::kSuperposition:
      return Entry::kSuperpositionRepeat;
    case Problem::kMillman:
      return Entry::kMillmanRepeat;
    case Problem::kBridge:
      return Entry::kBridgeRepeat;
    case Problem::kWyeToDelta:
      return Entry::kWyeToDeltaRepeat;
    case Problem::kDeltaToWye:
      return Entry::kDeltaToWyeRepeat;
    case Problem::kTheveninNorton:
      return Entry::kTheveninRepeat;
    case Problem::kNone:
      break;  // no problem solved yet: cannot happen from a result menu
  }
  // With no solved problem, repeat falls back to main menu A.
  return Entry::kMainMenuA;
}

std::string UpperCase(std::string key) {
  for (char& ch : key) {
    // Only ASCII letters change, so "r" and "R" choose alike.
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return key;
}

bool IsWorkKey(const std::string& key) {
  return key == "W" || key == ExtendedKey(key::kF2);
}

// Waits for one of the menu's keys; any other key plays the wrong-key tune. W and F2 show
// the worked pages, when there are any, and come back to the same wait.
Entry KeyLoop(Program& p, const std::optional<WorkedSolution>& work) {
  for (;;) {
    std::string key;
    // If the step fails, `key` stays empty and is treated as a wrong key.
    p.Step([&] { key = UpperCase(p.ReadKeyText()); });
    if (key == "R") return RepeatEntry(p.problem);
    // T and N count only after a Thevenin-Norton problem; after any other problem they play the
    // wrong-key tune.
    if (p.problem == Problem::kTheveninNorton) {
      if (key == "T") return Entry::kTheveninPanel;
      if (key == "N") return Entry::kNortonPanel;
    }
    // L is accepted by both menus, whether or not their line shows it.
    if (key == "L") return Entry::kConversionsMenu;
    if (key == "M") return p.mainMenuReturn;
    if (key == "E") return Entry::kExit;
    // Without a worked solution, W and F2 fall through to the wrong-key tune.
    if (work && IsWorkKey(key)) {
      ShowWorkedPages(p, *work);
    } else {
      p.Step([&] { WrongKeyTune(p.console); });
    }
  }
}

void ShowWorkHint(Program& p) {
  FastPrint(p.screen, kWorkHint, kMessageRow, kWorkHintCol, AttributeOf(kBlack, kLightGrey));
  FastPrint(p.screen, "W", kMessageRow, kWorkHintCol, p.scheme.hotKeyAttribute);
}

template <std::size_t N>
Entry ShowResultMenu(Program& p, const Problems& problems, const std::string& line,
                     const std::array<HotLetter, N>& hot) {
  std::optional<WorkedSolution> work;
  // When no problem is solved, or the step fails, `work` stays empty and no hint appears.
  p.Step([&] { work = WorkOf(problems, p.problem, p.convention); });
  p.Step([&] { PrintAt(p.screen, kMessageRow, 3, 0, 7, line); });
  p.Step([&] {
    for (const HotLetter& h : hot) {
      FastPrint(p.screen, std::string(1, h.letter), kMessageRow, h.col, p.scheme.hotKeyAttribute);
    }
  });
  if (work) p.Step([&] { ShowWorkHint(p); });
  return KeyLoop(p, work);
}

}  // namespace

Entry ThreeChoiceResultMenu(Program& p, const Problems& problems) {
  static const std::string kLine =
      "        [ ]epeat        ▌         [ ]ain menu        ▌        [ ]xit        "_cp;
  // The line starts at column 3, so each column is the blank inside a "[ ]": "[" at 3 + 8 = 11
  // puts R at 12.
  return ShowResultMenu(p, problems, kLine,
                        std::array<HotLetter, 3>{{{'R', 12}, {'M', 38}, {'E', 66}}});
}

Entry FourChoiceResultMenu(Program& p, const Problems& problems) {
  static const std::string kLine =
      "    [ ]epeat    ▌    [ ]ast menu     ▌     [ ]ain menu     ▌     [ ]xit     "_cp;
  // Here four leading spaces put "[" at column 7 and R at 8.
  return ShowResultMenu(p, problems, kLine,
                        std::array<HotLetter, 4>{{{'R', 8}, {'L', 25}, {'M', 47}, {'E', 69}}});
}

}  // namespace orvex
