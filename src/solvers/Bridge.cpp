/*
 * Runs the bridge screen. The picture stage leads to the data entry, which clears the previous
 * texts, draws the data box and goes on to the repeat point. BridgeRepeat asks for the source
 * voltage and the five resistances, echoing each into the picture. It then solves the bridge with
 * the screen's formula steps, prints Vab and IR5 and hands over to the result menu. Each step runs
 * through Program::Step, so one failing step does not stop the ones after it.
 */
#include "solvers/Bridge.h"

#include <array>
#include <cmath>
#include <string>

#include "core/Cp437.h"
#include "effects/Transitions.h"
#include "quantities/FailureMarker.h"
#include "quantities/Resistance.h"
#include "quantities/ValueEntry.h"
#include "quantities/VoltageCurrent.h"
#include "screen/Boxes.h"
#include "screen/Text.h"
#include "shell/PictureFiles.h"
#include "shell/ResultMenu.h"
#include "solvers/Stages.h"

namespace orvex {
namespace {

using enum BridgeProblem::Resistor;

// The result slots run to the data-entry box's right border.
constexpr int kVoltageSlot = 77 - 61 + 1;
// The voltage slot starts at column 61 and the current slot at 62, giving 17 and 16 columns, both
// ending at column 77.
constexpr int kCurrentSlot = 77 - 62 + 1;

// A row and column on the screen, counted from 1.
struct Place {
  int row;
  int col;
};

// Where each typed resistance is written into the picture.
constexpr std::array<Place, 5> kEchoPlaces = {{{8, 34}, {17, 34}, {8, 17}, {17, 17}, {13, 26}}};

void AskSourceVoltage(Program& p, BridgeProblem& v) {
  p.Step([&] { PrintAt(p.screen, 5, 48, 7, 0, "Voltage (600 max)"); });
  EnterSourceUpToLimit(p, v.vsText, 5, 71, v.vs);
  p.Step([&] { EchoSourceMagnitude(p.screen, 13, 9, v.vsText); });
  // The marks are flipped when the typed voltage is negative.
  p.Step([&] { ShowPolarityMarks(p.screen, 11, 14, 8, 15, v.vs < 0); });
}

void AskResistances(Program& p, BridgeProblem& v) {
  p.Step([&] { DrawDivider(p.screen, 6, 45, 6, 78, 2, 10, 8); });
  // The index picks the text, the value and the echo place of each resistor in turn.
  for (std::size_t i = R1; i <= R5; ++i) {
    p.Step([&] {
      PrintAt(p.screen, 7, 53, 7, 0, "R  in Ohms=");
      // The number fills the gap left at column 54. Example: i = 2 reads "R3 in Ohms=".
      PrintAt(p.screen, 7, 54, 7, 0, std::to_string(i + 1));
    });
    p.Step([&] {
      EnterResistance(p.console, v.texts[i], 7, 66, Prefilled(kValueFieldWidth), 15, 0, v.r[i]);
    });
    p.Step([&] {
      const Place& at = kEchoPlaces[i];
      // The echo slot is cleared first so that a shorter text leaves no remains of a longer one.
      ClearEchoSlot(p.screen, at.row, at.col);
      EchoResistanceText(p.screen, v.texts[i], at.row, at.col);
    });
  }
  p.Step([&] { DrawDivider(p.screen, 8, 45, 8, 78, 2, 10, 0); });
}

// The magnitudes across and through R5, or the marker of a result that failed.
void ShowResults(Program& p, const BridgeProblem& v) {
  using enum BridgeProblem::Result;
  Screen& s = p.screen;
  p.Step([&] {
    PrintAt(s, 9, 55, 12, 0, "Vab =");
    // The marker is printed first, and the voltage is written over it only when the result did not
    // fail.
    ShowMarker(s, 9, 61, 12, 0, kVoltageSlot, v.failure[kVr5].marker);
    // Only magnitudes are shown, so the sign of Va - Vb does not matter here.
    if (!v.failure[kVr5].Failed()) ShowVoltage(s, 9, 61, 12, 0, std::fabs(v.vr5));
  });
  p.Step([&] {
    PrintAt(s, 10, 55, 12, 0, "IR5 =");
    if (v.failure[kIr5].Failed()) {
      ShowMarker(s, 10, 62, 12, 0, kCurrentSlot, v.failure[kIr5].marker);
    } else {
      ShowCurrentInSlot(s, 10, 62, 12, kCurrentSlot, std::fabs(v.ir5));
    }
  });
}

// From the repeat point: row 25 wiped, banner, inputs, formulas, results, hand-over.
}  // namespace

Entry BridgeRepeat(Program& p, BridgeProblem& v) {
  static const std::string kBanner =
      "Va=(R4÷(R3+R4))∙Vs ▌ Vb=(R2÷(R1+R2))∙Vs ▌ IR5=│Va-Vb│÷(Rth+R5) ▌ Vab=IR5∙R5 "_cp;
  p.Step([&] {
    // Wipes row 25, which still shows the previous result menu when this is a repeat. The clock is
    // switched on at each pass.
    FastPrint(p.screen, Filled(kCols), kMessageRow, 1, kPlainAttribute);
    p.TimerOn();
  });
  ShowBanner(p, kBanner);
  AskSourceVoltage(p, v);
  AskResistances(p, v);
  SolveBridge(v, ScreenFormula(p));
  ShowResults(p, v);
  // The entries passed are the main-menu return and the result menu that follow this problem.
  return HandOver(p, Problem::kBridge, Entry::kMainMenuC, Entry::kResultMenu3);
}

Entry BridgeDataEntry(Program& p, BridgeProblem& v) {
  // A fresh run starts from empty fields; a repeat offers the previous texts.
  v.vsText.clear();
  v.texts = {};
  ReplaceHints(p);
  // The data box is drawn only on a fresh run; a repeat enters BridgeRepeat directly and reuses
  // the box already on screen.
  p.Step([&] { DrawBox(p.screen, 4, 45, 11, 78, 2, 10, 8, "[ Data Entry ]"); });
  return BridgeRepeat(p, v);
}

Entry Bridge(Program& p) {
  // The transition, the library start cell and the two entries are passed to PictureStage, which
  // decides when each is used.
  return PictureStage(
      p, [&] { Dazzle(p.console, 8, 1, p.blankScreen); }, page::kBridge, Entry::kHelpBridge,
      Entry::kBridgeDataEntry);
}

}  // namespace orvex
