#include "solvers/TheveninNorton.h"

#include <array>
#include <optional>
#include <string>

#include "core/Cp437.h"
#include "core/KeyCodes.h"
#include "effects/Transitions.h"
#include "effects/Tunes.h"
#include "problems/TheveninNortonProblem.h"
#include "quantities/Resistance.h"
#include "quantities/ValueEntry.h"
#include "quantities/VoltageCurrent.h"
#include "screen/Boxes.h"
#include "screen/Buffers.h"
#include "screen/Text.h"
#include "shell/Help.h"
#include "shell/MainMenu.h"
#include "shell/PictureFiles.h"
#include "solvers/Stages.h"
#include "solvers/TheveninSolutions.h"

namespace orvex {
namespace {

constexpr int kFieldCol = 67;
// The room the picture leaves for each echo of a typed value.
constexpr int kEchoWidth = 7;

// ---- The picture and the polarity box --------------------------------------------------

struct PolarityCase {
  const char* number;
  const char* word;
  const char* signs;
  int row;
  int numberCol;
  int wordCol;
  int signsCol;
};

constexpr std::array<PolarityCase, 4> kPolarityCases = {{
    {"[1]", "Aiding", "[+-]", 5, 46, 49, 55},
    {"[2]", "Aiding", "[-+]", 7, 46, 49, 55},
    {"[3]", "Opposing", "[--]", 5, 61, 64, 72},
    {"[4]", "Opposing", "[++]", 7, 61, 64, 72},
}};

void ShowPicture(Program& p) {
  p.Step([&] { Dazzle(p.console, 2, 1, p.blankScreen); });
  p.Step([&] { DrawPicture(p.screen, 1, 1, kRows, kCols, p.Page(page::kTheveninNorton)); });
  // The picture's legend names electron flow; the other convention replaces all of it, and
  // no more: the input box stands from column 45 on.
  if (ArrowsReversed(p.convention)) {
    p.Step([&] { PrintAt(p.screen, 14, 3, 3, 0, "Blinking arrows: conventional current  "); });
  }
  p.Step([&] { ShowHelpHint(p.screen); });
}

void ShowPolarityBox(Program& p) {
  Screen& s = p.screen;
  p.Step([&] { DrawBox(s, 4, 45, 10, 76, 2, 10, 8, "[ Voltages ]"); });
  for (const PolarityCase& c : kPolarityCases) {
    p.Step([&] { PrintAt(s, c.row, c.numberCol, 12, 0, c.number); });
    p.Step([&] { PrintAt(s, c.row, c.wordCol, 7, 0, c.word); });
    p.Step([&] { FastPrint(s, c.signs, c.row, c.signsCol, kBrightAttribute); });
  }
  p.Step([&] { DrawDivider(s, 8, 45, 8, 76, 2, 10, 8); });
  p.Step([&] { PrintAt(s, 9, 51, 7, 0, "Select Response  [ ]"); });
  p.Step([&] { PrintAt(s, 9, 69, 20, 0, "_"); });
}

// ---- The polarity key wait -------------------------------------------------------------

// Waits for "1"-"4" and keeps it as the polarity case; in a repeat, Enter keeps the case of
// the last pass (a run from the main menu has none to keep). F1 (or ";") saves rows 1-24
// and returns the help page to open; any other key plays the wrong-key tune.
std::optional<Entry> ReadPolarity(Program& p, TheveninNortonProblem& v) {
  for (;;) {
    int code = 0;
    p.Step([&] { code = ReadKeyCode(p); });
    if (code == key::kF1) {
      p.Step([&] { SaveRect(p.screen, p.saveBuffer, 1, 1, kMessageRow - 1, kCols); });
      return Entry::kHelpPolarity;
    }
    if (code >= '1' && code <= '4') {
      v.polarity = PolarityFromKey(static_cast<char>(code));
      return std::nullopt;
    }
    if (code == key::kEnter && v.repeating) return std::nullopt;
    p.Step([&] { WrongKeyTune(p.console); });
  }
}

// ---- The input values ------------------------------------------------------------------

struct ResistanceInput {
  const char* prompt;
  int row;  // of the prompt and the field
  int echoRow;
  int echoCol;
};

void EnterResistanceInput(Program& p, const ResistanceInput& in, std::string& text, float& value) {
  p.Step([&] { PrintAt(p.screen, in.row, 50, 7, 0, in.prompt); });
  p.Step([&] {
    EnterResistance(p.console, text, in.row, kFieldCol, Prefilled(kValueFieldWidth), 15, 0, value);
  });
  RestorePictureCells(p, in.echoRow, in.echoCol, kEchoWidth);
  p.Step([&] { EchoResistanceText(p.screen, text, in.echoRow, in.echoCol); });
}

void EnterResistances(Program& p, TheveninNortonProblem& v) {
  EnterResistanceInput(p, {"Resistance R1=", 12, 6, 12}, v.r1Text, v.r1);
  EnterResistanceInput(p, {"Resistance R2=", 13, 6, 30}, v.r2Text, v.r2);
  EnterResistanceInput(p, {"Resistance R3=", 14, 9, 25}, v.r3Text, v.r3);
}

void EchoSource(Program& p, const std::string& text, int col) {
  RestorePictureCells(p, 11, col, kEchoWidth);
  p.Step([&] { PrintAt(p.screen, 11, col, 15, 0, SourceEchoText(text) + "  "); });
}

void EnterSources(Program& p, TheveninNortonProblem& v) {
  p.Step([&] { PrintAt(p.screen, 15, 50, 7, 0, "Voltage V1="); });
  EnterSourceUpToLimit(p, v.v1Text, 15, kFieldCol, v.v1);
  p.Step([&] { PrintAt(p.screen, 16, 50, 7, 0, "Voltage V2="); });
  EchoSource(p, v.v1Text, 12);
  EnterSourceUpToLimit(p, v.v2Text, 16, kFieldCol, v.v2);
  EchoSource(p, v.v2Text, 31);
}

void ShowEquivalentChoice(Program& p) {
  Screen& s = p.screen;
  p.Step([&] { DrawDivider(s, 17, 45, 17, 76, 2, 10, 0); });
  p.Step([&] { PrintAt(s, 18, 47, 15, 0, "Select: "); });
  p.Step([&] { PrintAt(s, 18, 55, 7, 0, "[ ]hevenin  [ ]orton"); });
  p.Step([&] { PrintAt(s, 18, 56, 28, 0, "T"); });
  p.Step([&] { PrintAt(s, 18, 68, 28, 0, "N"); });
}

// ---- Entries ---------------------------------------------------------------------------

// From the polarity key wait to the result menu.
}  // namespace

Entry TheveninPolarity(Program& p, TheveninNortonProblem& v) {
  p.Step([&] { ShowHelpHint(p.screen); });
  if (auto help = ReadPolarity(p, v)) return *help;
  p.Step([&] { PrintAt(p.screen, 9, 69, 12, 0, std::string(1, PolarityKey(v.polarity))); });
  p.Step([&] { PrintAt(p.screen, kHintRow, 28, 4, 0, "═════════════════════════"_cp); });
  if (!v.repeating) {
    p.Step([&] { DrawBox(p.screen, 11, 45, 19, 76, 2, 10, 0, "[ Input Values ]"); });
  }
  EnterResistances(p, v);
  EnterSources(p, v);
  ShowEquivalentChoice(p);
  return TheveninSolutions(p, v);
}

Entry TheveninNorton(Program& p, TheveninNortonProblem& v) {
  // A fresh entry starts from empty fields; a repeat keeps the texts to edit.
  p.Step([&] {
    v.repeating = false;
    for (std::string* text : {&v.r1Text, &v.r2Text, &v.r3Text, &v.v1Text, &v.v2Text}) {
      text->clear();
    }
  });
  ShowPicture(p);
  ShowPolarityBox(p);
  return TheveninPolarity(p, v);
}

// The result menu's repeat: the previous solution stays on screen while the polarity
// prompt waits again.
Entry TheveninRepeat(Program& p, TheveninNortonProblem& v) {
  p.Step([&] { v.repeating = true; });
  p.Step([&] { FastPrint(p.screen, Filled(kCols), kMessageRow, 1, kPlainAttribute); });
  p.Step([&] { PrintAt(p.screen, 9, 69, 20, 0, "_"); });
  return Entry::kTheveninPolarity;
}

}  // namespace orvex
