#include "solvers/Superposition.h"

#include <cmath>
#include <string>
#include <string_view>

#include "core/Cp437.h"
#include "effects/Transitions.h"
#include "quantities/Resistance.h"
#include "quantities/ValueEntry.h"
#include "quantities/VoltageCurrent.h"
#include "screen/Boxes.h"
#include "screen/NumberText.h"
#include "screen/Text.h"
#include "shell/PictureFiles.h"
#include "shell/ResultMenu.h"
#include "solvers/Stages.h"

namespace orvex {
namespace {

// Highest source voltage the screen accepts; no lower limit.
constexpr float kMaxSourceVoltage = 600;

// "+" over "-" when `positive`, otherwise "-" over "+", straight into the picture.
void MarkPolarity(Screen& s, int upperRow, int lowerRow, int col, bool positive) {
  FastPrint(s, positive ? "+" : "-", upperRow, col, 15);
  FastPrint(s, positive ? "-" : "+", lowerRow, col, 15);
}

// As MarkPolarity, but a value of 0 leaves the picture's own cells.
void MarkSignedValue(Screen& s, int upperRow, int lowerRow, int col, float value) {
  if (value != 0) MarkPolarity(s, upperRow, lowerRow, col, value > 0);
}

// The magnitude through a template at a picture position, in bright white.
void PrintMagnitude(Screen& s, int row, int col, std::string_view templ, float value) {
  MoveCursor(s, row, col);
  SetColours(s, 15, 0);
  PrintUsing(s, templ, std::fabs(value));
}

// The prompt, then the field again until the value is at most the maximum.
void AskSource(Program& p, int row, std::string_view prompt, std::string& text, float& value) {
  p.Step([&] { PrintAt(p.screen, row, 43, 7, 0, prompt); });
  do {
    p.Step([&] { EnterSourceValue(p.console, text, row, 70, 4, 15, 0, value); });
  } while (value > kMaxSourceVoltage);
}

void AskResistor(Program& p, int row, std::string_view prompt, std::string& text, float& value,
                 int echoCol) {
  p.Step([&] { PrintAt(p.screen, row, 43, 7, 0, prompt); });
  p.Step([&] { EnterResistance(p.console, text, row, 62, 4, 15, 0, value); });
  p.Step([&] { EchoResistanceText(p.screen, text, 4, echoCol); });
}

void Divider(Program& p, int row) {
  p.Step([&] { DrawDivider(p.screen, row, 39, row, 77, 2, 10, 8); });
}

// The result line's room, up to the data-entry box's right border.
constexpr int kResultSlot = 76 - 56 + 1;

void ShowResult(Program& p, const SuperpositionProblem& m) {
  Screen& s = p.screen;
  p.Step([&] {
    ShowVoltage(s, 9, 16, 15, 0, std::fabs(m.vab));
    MarkSignedValue(s, 8, 10, 18, m.vab);
  });
  p.Step([&] {
    PrintAt(s, 16, 43, 7, 0, "Voltage Vab =");
    PrintAt(s, 16, 56, 12, 0, std::string(kResultSlot, ' '));
    ShowVoltage(s, 16, 56, 12, 0, m.vab, kResultSlot);
  });
}

}  // namespace

Entry Superposition(Program& p) {
  return PictureStage(
      p, [&] { DazzleSplit(p.console, 2, p.blankScreen); }, page::kSuperposition,
      Entry::kHelpSuperposition, Entry::kSuperpositionDataEntry);
}

// From the timer switch on: the repeat entry, with the previous run still on the screen.
Entry SuperpositionRepeat(Program& p, SuperpositionProblem& m) {
  Screen& s = p.screen;
  p.Step([&] { p.TimerOn(); });
  p.Step([&] {
    PrintAt(s, 21, 3, 0, p.scheme.bannerColour,
            "   Vab1=(R2÷(R1+R2))∙V1    ▌   Vab2=(R1÷(R1+R2))∙V2    ▌   Vab=Vab1+Vab2    "_cp);
  });
  AskSource(p, 8, "Source Voltage No. 1 = ± "_cp, m.v1Text, m.v1);
  p.Step([&] { PrintMagnitude(s, 11, 6, "###V", m.v1); });
  p.Step([&] { MarkPolarity(s, 10, 12, 6, m.v1 > 0); });
  Divider(p, 9);
  AskSource(p, 10, "Source Voltage No. 2 = ± "_cp, m.v2Text, m.v2);
  p.Step([&] { PrintMagnitude(s, 11, 31, "###V", m.v2); });
  p.Step([&] { MarkSignedValue(s, 10, 12, 31, m.v2); });
  Divider(p, 11);
  AskResistor(p, 12, "Resistor No. 1 = ", m.r1Text, m.r1, 10);
  Divider(p, 13);
  AskResistor(p, 14, "Resistor No. 2 = ", m.r2Text, m.r2, 27);
  Divider(p, 15);
  SolveSuperposition(m, ScreenFormula(p));
  ShowResult(p, m);
  return HandOver(p, Problem::kSuperposition, Entry::kMainMenuC, Entry::kResultMenu3);
}

Entry SuperpositionDataEntry(Program& p, SuperpositionProblem& m) {
  ReplaceHints(p);
  p.Step([&] { DrawBox(p.screen, 7, 39, 17, 77, 2, 10, 0, "[ Data Entry ]"); });
  p.Step([&] { SetColours(p.screen, 7, 0); });
  return SuperpositionRepeat(p, m);
}

}  // namespace orvex
