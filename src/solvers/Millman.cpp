#include "solvers/Millman.h"

#include <array>
#include <cmath>
#include <string>

#include "core/Cp437.h"
#include "effects/Transitions.h"
#include "problems/Convention.h"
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

// Picture columns of the source texts and of the resistance texts, per branch.
constexpr std::array<int, kMillmanBranches> kSourceColumns = {9, 20, 31};
constexpr std::array<int, kMillmanBranches> kResistanceColumns = {7, 18, 29};

// The result slots run to the data-entry box's right border; the picture's value of Vxy
// stops before the box's left border.
constexpr int kVoltageSlot = 77 - 60 + 1;
constexpr int kCurrentSlot = 77 - 61 + 1;
constexpr int kPictureSlot = 40 - 33 + 1;

std::string Digit(int branch) {
  return std::string(1, static_cast<char>('1' + branch));
}

void AskSource(Program& p, MillmanProblem& m, int i) {
  Screen& s = p.screen;
  const int col = kSourceColumns[static_cast<std::size_t>(i)];
  p.Step([&] {
    PrintAt(s, 5, 50, 7, 0, "Voltage #   ±"_cp);
    PrintAt(s, 5, 59, 7, 0, Digit(i));
  });
  std::string& text = m.vTexts[std::size_t(i)];
  p.Step([&] {
    EnterSourceValue(p.console, text, 5, 66, Prefilled(kValueFieldWidth), 15, 0,
                     m.v[std::size_t(i)]);
  });
  // The marks carry the sign of the value used; the picture shows the magnitude.
  const bool negative = m.v[std::size_t(i)] < 0;
  p.Step([&] { ShowPolarityMarks(s, 15, 18, col - 1, 15, negative); });
  p.Step([&] { EchoSourceMagnitude(s, 17, col, text); });
}

void AskResistance(Program& p, MillmanProblem& m, int i) {
  Screen& s = p.screen;
  const int row = 7 + i;
  p.Step([&] {
    MoveCursor(s, row, 49);
    SetColours(s, 7, 0);
    PrintLine(s, " R  in Ohms=");
    MoveCursor(s, row, 51);
    SetColours(s, 7, 0);
    PrintLine(s, Digit(i));
  });
  std::string& text = m.rTexts[std::size_t(i)];
  p.Step([&] {
    EnterResistance(p.console, text, row, 66, Prefilled(kValueFieldWidth), 15, 0,
                    m.r[std::size_t(i)]);
  });
  p.Step([&] {
    const int col = kResistanceColumns[static_cast<std::size_t>(i)];
    ClearEchoSlot(s, 10, col);
    EchoResistanceText(s, text, 10, col);
  });
}

// The cells of the IR2 arrow and of the convention legend.
constexpr int kArrowRow = 13;
constexpr int kArrowCol = 21;
constexpr int kLegendRow = 20;
constexpr int kLegendCol = 3;

// The data-entry box's left border, which a long picture value of Vxy could have covered.
void RedrawBorder(Screen& s) {
  PrintAt(s, 12, 41, 10, 0, "│"_cp);
}

// Vxy on the result line (signed), and in the picture as a magnitude beside the polarity
// marks, which carry its sign.
void ShowNodeVoltage(Program& p, const MillmanProblem& m) {
  Screen& s = p.screen;
  const Failure& failure = m.failure[MillmanProblem::kVxy];
  const bool negative = m.vxy < 0;
  p.Step([&] {
    if (failure.Failed()) {
      PrintAt(s, 7, 36, 7, 0, " ");
      PrintAt(s, 18, 36, 7, 0, " ");
    } else {
      ShowPolarityMarks(s, 7, 18, 36, 26, negative);
    }
  });
  p.Step([&] {
    PrintAt(s, 11, 51, 12, 0, negative && !failure.Failed() ? "  Vxy = -" : "  Vxy =  ");
    ShowMarker(s, 11, 60, 12, 0, kVoltageSlot, failure.marker);
    if (!failure.Failed()) ShowVoltage(s, 11, 60, 12, 0, std::fabs(m.vxy));
  });
  p.Step([&] {
    PrintAt(s, 12, 32, 15, 0, " ");
    ShowMarker(s, 12, 33, 15, 0, kPictureSlot, failure.marker);
    if (!failure.Failed()) ShowVoltageLeft(s, 12, 33, 15, 0, std::fabs(m.vxy));
  });
  p.Step([&] { RedrawBorder(s); });
}

// The arrow beside IR2 points the way the chosen convention draws branch 2's current; a
// zero or failed current has none.
void ShowArrow(Program& p, const MillmanProblem& m) {
  const bool flows = !m.failure[MillmanProblem::kIr2].Failed() && m.ir2 != 0;
  // Conventional current runs down through R2 when IR2 > 0; electrons run up.
  const bool up = (m.ir2 > 0) != ArrowsReversed(p.convention);
  p.Step([&] {
    if (flows) {
      FastPrint(p.screen, up ? "↑"_cp : "↓"_cp, kArrowRow, kArrowCol, kCurrentArrowAttribute);
    } else {
      PrintAt(p.screen, kArrowRow, kArrowCol, 7, 0, " ");
    }
    FastPrint(p.screen, "IR2", kArrowRow, kArrowCol + 1, kCurrentArrowAttribute);
  });
}

void ShowBranchCurrent(Program& p, const MillmanProblem& m) {
  const Failure& failure = m.failure[MillmanProblem::kIr2];
  p.Step([&] {
    PrintAt(p.screen, 12, 51, 12, 0, "  IR2 =  ");
    if (failure.Failed()) {
      ShowMarker(p.screen, 12, 61, 12, 0, kCurrentSlot, failure.marker);
    } else {
      ShowCurrentInSlot(p.screen, 12, 61, 12, kCurrentSlot, std::fabs(m.ir2));
    }
  });
}

// The legend's text, the same width for both conventions so one replaces the other.
std::string MillmanLegend(CurrentConvention convention) {
  return ArrowsReversed(convention) ? "Arrow: conventional current" : "Arrow: electron flow       ";
}

// Names the convention the arrow follows, under the picture.
void ShowLegend(Program& p) {
  p.Step([&] { PrintAt(p.screen, kLegendRow, kLegendCol, 7, 0, MillmanLegend(p.convention)); });
}

}  // namespace

Entry Millman(Program& p) {
  return PictureStage(
      p, [&] { Dazzle(p.console, 5, 2, p.blankScreen); }, page::kMillman, Entry::kHelpMillman,
      Entry::kMillmanDataEntry);
}

// From the banner on: the repeat entry, with the previous run still on the screen.
Entry MillmanRepeat(Program& p, MillmanProblem& m) {
  Screen& s = p.screen;
  ShowBanner(p, "    Vxy=(V1÷R1+V2÷R2+V3÷R3)÷(1÷R1+1÷R2+1÷R3)    ▌    IR2=(Vxy-V2)÷R2        "_cp);
  for (int i = 0; i < kMillmanBranches; ++i) AskSource(p, m, i);
  p.Step([&] { DrawDivider(s, 6, 41, 6, 78, 2, 10, 0); });
  for (int i = 0; i < kMillmanBranches; ++i) AskResistance(p, m, i);
  p.Step([&] { DrawDivider(s, 10, 41, 10, 78, 2, 10, 0); });
  SolveMillman(m, ScreenFormula(p));
  ShowNodeVoltage(p, m);
  ShowArrow(p, m);
  ShowBranchCurrent(p, m);
  ShowLegend(p);
  return HandOver(p, Problem::kMillman, Entry::kMainMenuB, Entry::kResultMenu3);
}

Entry MillmanDataEntry(Program& p, MillmanProblem& m) {
  // A fresh run starts from empty fields; a repeat offers the previous texts.
  m.vTexts = {};
  m.rTexts = {};
  ReplaceHints(p);
  p.Step([&] { p.TimerOn(); });
  p.Step([&] { DrawBox(p.screen, 4, 41, 13, 78, 2, 10, 0, "[ Data Entry ]"); });
  return MillmanRepeat(p, m);
}

}  // namespace orvex
