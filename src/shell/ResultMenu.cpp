#include "shell/ResultMenu.h"

#include <array>
#include <string>
#include <utility>

#include "core/Cp437.h"
#include "effects/Tunes.h"
#include "screen/Text.h"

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
  return Entry::kMainMenuA;
}

std::string UpperCase(std::string key) {
  for (char& ch : key) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return key;
}

// Waits for one of the menu's keys; any other key plays the wrong-key tune.
Entry KeyLoop(Program& p) {
  for (;;) {
    std::string key;
    p.Step([&] { key = UpperCase(p.ReadKeyText()); });
    if (key == "R") return RepeatEntry(p.problem);
    if (p.problem == Problem::kTheveninNorton) {
      if (key == "T") return Entry::kTheveninPanel;
      if (key == "N") return Entry::kNortonPanel;
    }
    if (key == "L") return Entry::kConversionsMenu;
    if (key == "M") return p.mainMenuReturn;
    if (key == "E") return Entry::kExit;
    p.Step([&] { WrongKeyTune(p.console); });
  }
}

template <std::size_t N>
Entry ShowResultMenu(Program& p, const std::string& line, const std::array<HotLetter, N>& hot) {
  p.Step([&] { PrintAt(p.screen, 25, 3, 0, 7, line); });
  p.Step([&] {
    for (const HotLetter& h : hot) {
      FastPrint(p.screen, std::string(1, h.letter), 25, h.col, p.scheme.hotKeyAttribute);
    }
  });
  return KeyLoop(p);
}

}  // namespace

Entry ThreeChoiceResultMenu(Program& p) {
  static const std::string kLine =
      "        [ ]epeat        ▌         [ ]ain menu        ▌        [ ]xit        "_cp;
  return ShowResultMenu(p, kLine, std::array<HotLetter, 3>{{{'R', 12}, {'M', 38}, {'E', 66}}});
}

Entry FourChoiceResultMenu(Program& p) {
  static const std::string kLine =
      "    [ ]epeat    ▌    [ ]ast menu     ▌     [ ]ain menu     ▌     [ ]xit     "_cp;
  return ShowResultMenu(p, kLine,
                        std::array<HotLetter, 4>{{{'R', 8}, {'L', 25}, {'M', 47}, {'E', 69}}});
}

}  // namespace orvex
