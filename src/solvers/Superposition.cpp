#include "solvers/Superposition.h"

#include <cmath>
#include <string>
#include <string_view>

#include "core/Cp437.h"
#include "effects/Transitions.h"
#include "quantities/FailureMarker.h"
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

// The source and result voltages in the picture: slots of eight cells, bright white.
constexpr int kPictureSlot = kVoltageTextWidth;
constexpr int kV1Col = 6;
constexpr int kV2Col = 27;

// The picture's own cell at (row, col), as a fresh run shows it.
void RestorePictureCell(Program& p, int row, int col) {
  Screen picture;
  DrawPicture(picture, 1, 1, kRows, kCols, p.Page(page::kSuperposition));
  p.screen.Store(CellIndex(row, col), picture.At(row, col));
}

// "+" over "-", or "-" over "+" when `negative`, straight into the picture's cells.
void WriteMarks(Screen& s, int upperRow, int lowerRow, int col, bool negative) {
  FastPrint(s, negative ? "-" : "+", upperRow, col, kBrightAttribute);
  FastPrint(s, negative ? "+" : "-", lowerRow, col, kBrightAttribute);
}

// The marks of a signed value; a zero value has no polarity and the picture's own cells
// stand there.
void MarkSignedValue(Program& p, int upperRow, int lowerRow, int col, float value) {
  if (value == 0) {
    RestorePictureCell(p, upperRow, col);
    RestorePictureCell(p, lowerRow, col);
    return;
  }
  WriteMarks(p.screen, upperRow, lowerRow, col, value < 0);
}

// A voltage drawn with marks is printed as its magnitude: the marks carry the sign.
void PrintMagnitude(Screen& s, int row, int col, float value) {
  PrintAt(s, row, col, 15, 0, std::string(kPictureSlot, ' '));
  ShowVoltage(s, row, col, 15, 0, std::fabs(value), kPictureSlot);
}

// The prompt, then the field again until the value is at most the maximum.
void AskSource(Program& p, int row, std::string_view prompt, std::string& text, float& value) {
  p.Step([&] { PrintAt(p.screen, row, 43, 7, 0, prompt); });
  EnterSourceUpToLimit(p, text, row, 70, value);
}

void AskResistor(Program& p, int row, std::string_view prompt, std::string& text, float& value,
                 int echoCol) {
  p.Step([&] { PrintAt(p.screen, row, 43, 7, 0, prompt); });
  p.Step([&] {
    EnterResistance(p.console, text, row, 62, Prefilled(kValueFieldWidth), 15, 0, value);
  });
  p.Step([&] {
    PrintAt(p.screen, 4, echoCol, 15, 0, std::string(kEchoSlot, ' '));
    EchoResistanceText(p.screen, text, 4, echoCol);
  });
}

void Divider(Program& p, int row) {
  p.Step([&] { DrawDivider(p.screen, row, 39, row, 77, 2, 10, 8); });
}

// The result line's room, up to the data-entry box's right border.
constexpr int kResultSlot = 76 - 56 + 1;

// |Vab| with its marks in the picture and the signed Vab in the data-entry box; when Vab has
// no value in this pass, its marker in both slots and no marks.
void ShowResult(Program& p, const SuperpositionProblem& m) {
  Screen& s = p.screen;
  const Failure& failure = m.vabFailure;
  p.Step([&] {
    if (failure.Failed()) {
      ShowMarker(s, 9, 16, 15, 0, kPictureSlot, failure.marker);
    } else {
      PrintMagnitude(s, 9, 16, m.vab);
    }
    MarkSignedValue(p, 8, 10, 18, failure.Failed() ? 0.0f : m.vab);
  });
  p.Step([&] {
    PrintAt(s, 16, 43, 7, 0, "Voltage Vab =");
    if (failure.Failed()) {
      ShowMarker(s, 16, 56, 12, 0, kResultSlot, failure.marker);
    } else {
      PrintAt(s, 16, 56, 12, 0, std::string(kResultSlot, ' '));
      ShowVoltage(s, 16, 56, 12, 0, m.vab, kResultSlot);
    }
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
  ShowBanner(p, "   Vab1=(R2÷(R1+R2))∙V1    ▌   Vab2=(R1÷(R1+R2))∙V2    ▌   Vab=Vab1+Vab2    "_cp);
  AskSource(p, 8, "Source Voltage No. 1 = ± "_cp, m.v1Text, m.v1);
  p.Step([&] { PrintMagnitude(s, 11, kV1Col, m.v1); });
  // A zero V1 is marked like a negative one.
  p.Step([&] { WriteMarks(s, 10, 12, kV1Col, !(m.v1 > 0)); });
  Divider(p, 9);
  AskSource(p, 10, "Source Voltage No. 2 = ± "_cp, m.v2Text, m.v2);
  p.Step([&] { PrintMagnitude(s, 11, kV2Col, m.v2); });
  p.Step([&] { MarkSignedValue(p, 10, 12, 31, m.v2); });
  Divider(p, 11);
  AskResistor(p, 12, "Resistor No. 1 = ", m.r1Text, m.r1, 10);
  Divider(p, 13);
  AskResistor(p, 14, "Resistor No. 2 = ", m.r2Text, m.r2, 27);
  Divider(p, 15);
  SolveSuperposition(m, ScreenFormula(p));
  ShowResult(p, m);
  return HandOver(p, Problem::kSuperposition, Entry::kMainMenuC, Entry::kResultMenu3);
}

// Only a fresh run comes here (from the picture or its help page): its fields open empty.
Entry SuperpositionDataEntry(Program& p, SuperpositionProblem& m) {
  ClearSuperpositionTexts(m);
  ReplaceHints(p);
  p.Step([&] { DrawBox(p.screen, 7, 39, 17, 77, 2, 10, 0, "[ Data Entry ]"); });
  p.Step([&] { SetColours(p.screen, 7, 0); });
  return SuperpositionRepeat(p, m);
}

}  // namespace orvex
