#include "solvers/Millman.h"

#include <array>
#include <string>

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

constexpr int kBranches = 3;

// What the screen keeps between runs; all in volts, ohms and amperes.
struct MillmanValues {
  std::array<float, kBranches> v{};  // source voltages
  std::array<float, kBranches> r{};  // branch resistances
  float g = 0;                       // sum of the branch conductances
  float n = 0;                       // sum of the branch currents into the node
  float vxy = 0;                     // node voltage
  float ir2 = 0;                     // magnitude of the current in branch 2
  std::string text;                  // the value typed last
};

// Picture columns of the source texts and of the resistance texts, per branch.
constexpr std::array<int, kBranches> kSourceColumns = {9, 20, 31};
constexpr std::array<int, kBranches> kResistanceColumns = {7, 18, 29};

// Below this the node voltage takes the negative presentation (zero included).
constexpr double kPositiveVoltage = 1e-12;

std::string Digit(int branch) {
  return std::string(1, static_cast<char>('1' + branch));
}

// Writes a polarity pair: "+" over "-", or "-" over "+" when `negative`.
void PrintMarks(Screen& s, int upperRow, int lowerRow, int col, int fg, bool negative) {
  PrintAt(s, upperRow, col, fg, 0, negative ? "-" : "+");
  PrintAt(s, lowerRow, col, fg, 0, negative ? "+" : "-");
}

void AskSource(Program& p, MillmanValues& m, int i) {
  Screen& s = p.screen;
  const int col = kSourceColumns[static_cast<std::size_t>(i)];
  p.Step([&] {
    PrintAt(s, 5, 50, 7, 0, "Voltage #   ±"_cp);
    PrintAt(s, 5, 59, 7, 0, Digit(i));
  });
  p.Step([&] { EnterSourceValue(p.console, m.text, 5, 66, 4, 15, 0, m.v[std::size_t(i)]); });
  p.Step([&] {
    // The picture shows the magnitude; the marks carry the sign.
    bool negative = NumberFromText(m.text) < 0;
    if (negative) m.text.erase(0, 1);
    PrintMarks(s, 15, 18, col - 1, 15, negative);
  });
  p.Step([&] { PrintAt(s, 17, col, 15, 0, SourceEchoText(m.text) + "  "); });
}

void AskResistance(Program& p, MillmanValues& m, int i) {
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
  p.Step([&] { EnterResistance(p.console, m.text, row, 66, 4, 15, 0, m.r[std::size_t(i)]); });
  p.Step(
      [&] { EchoResistanceText(s, m.text, 10, kResistanceColumns[static_cast<std::size_t>(i)]); });
}

// The branch current sum V1/R1 + V2/R2 + V3/R3, leaving out the term of the first source
// that is 0.
Real BranchCurrents(const MillmanValues& m) {
  int leftOut = -1;
  for (int i = 0; i < kBranches && leftOut < 0; ++i) {
    if (m.v[std::size_t(i)] == 0) leftOut = i;
  }
  Real sum = 0.0;
  for (int i = 0; i < kBranches; ++i) {
    if (i != leftOut) sum = sum + Real(m.v[std::size_t(i)]) / m.r[std::size_t(i)];
  }
  return sum;
}

void Compute(Program& p, MillmanValues& m) {
  p.Formula(m.g, [&] { return Real(1) / m.r[0] + Real(1) / m.r[1] + Real(1) / m.r[2]; });
  p.Formula(m.n, [&] { return BranchCurrents(m); });
  p.Formula(m.vxy, [&] { return Real(m.n) / m.g; });
  p.Formula(m.ir2, [&] { return Abs(Real(m.vxy) - m.v[1]) / m.r[1]; });
}

// Vxy in the result line and in the picture, its polarity marks and the direction of IR2.
void ShowNodeVoltage(Program& p, MillmanValues& m) {
  Screen& s = p.screen;
  const bool negative = static_cast<double>(m.vxy) < kPositiveVoltage;
  if (negative) p.Formula(m.vxy, [&] { return Abs(Real(m.vxy)); });
  p.Step([&] { PrintMarks(s, 7, 18, 36, 26, negative); });
  p.Step([&] {
    PrintAt(s, 11, 51, 12, 0, negative ? "  Vxy = -" : "  Vxy =  ");
    ShowVoltage(s, 11, 60, 12, 0, m.vxy);
  });
  p.Step([&] {
    PrintAt(s, 12, 32, 15, 0, negative ? "-" : " ");
    ShowVoltageLeft(s, 12, 33, 15, 0, m.vxy);
  });
  // The picture value may have run over the data-entry box's left border.
  p.Step([&] { PrintAt(s, 12, 41, 10, 0, "│"_cp); });
  p.Step([&] {
    FastPrint(s, negative ? "↓"_cp : "↑"_cp, 13, 21, 138);
    FastPrint(s, "IR2", 13, 22, 138);
  });
}

// The current's slot runs from column 61 to the data-entry box's right border.
constexpr int kCurrentSlot = 77 - 61 + 1;

void ShowBranchCurrent(Program& p, const MillmanValues& m) {
  p.Step([&] {
    PrintAt(p.screen, 12, 51, 12, 0, "  IR2 =  ");
    ShowCurrentInSlot(p.screen, 12, 61, 12, kCurrentSlot, m.ir2);
  });
}

Entry MillmanPicture(Program& p) {
  return PictureStage(
      p, [&] { Dazzle(p.console, 5, 2, p.blankScreen); }, page::kMillman, Entry::kHelpMillman,
      Entry::kMillmanDataEntry);
}

// From the banner on: the repeat entry, with the previous run still on the screen.
Entry MillmanRepeat(Program& p) {
  Screen& s = p.screen;
  MillmanValues& m = p.Memory<MillmanValues>();
  p.Step([&] {
    PrintAt(s, 21, 3, 0, p.scheme.bannerColour,
            "      Vxy=(V1÷R1+V2÷R2+V3÷R3)÷(1÷R1+1÷R2+1÷R3)         ▌     IR2=Vxy÷R2     "_cp);
  });
  for (int i = 0; i < kBranches; ++i) AskSource(p, m, i);
  p.Step([&] { DrawDivider(s, 6, 41, 6, 78, 2, 10, 0); });
  for (int i = 0; i < kBranches; ++i) AskResistance(p, m, i);
  p.Step([&] { DrawDivider(s, 10, 41, 10, 78, 2, 10, 0); });
  Compute(p, m);
  ShowNodeVoltage(p, m);
  ShowBranchCurrent(p, m);
  return HandOver(p, problem::kMillman, 1, Entry::kResultMenu3);
}

Entry MillmanDataEntry(Program& p) {
  ReplaceHints(p);
  p.Step([&] { p.TimerOn(); });
  p.Step([&] { DrawBox(p.screen, 4, 41, 13, 78, 2, 10, 0, "[ Data Entry ]"); });
  return MillmanRepeat(p);
}

}  // namespace

void AddMillmanScreens(ScreenTable& table) {
  table.Add(Entry::kMillman, MillmanPicture);
  table.Add(Entry::kMillmanDataEntry, MillmanDataEntry);
  table.Add(Entry::kMillmanRepeat, MillmanRepeat);
}

}  // namespace orvex
