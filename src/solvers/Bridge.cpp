#include "solvers/Bridge.h"

#include <array>
#include <string>

#include "core/Cp437.h"
#include "effects/Transitions.h"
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

constexpr float kMaxSourceVolts = 600;
constexpr int kCurrentSlot = 77 - 62 + 1;  // to the box's right border

enum Resistor : std::size_t { R1, R2, R3, R4, R5 };

// The bridge's values, kept between runs: each run asks for all inputs again, and a
// formula that fails leaves its result as the previous run computed it (0 at first).
struct BridgeValues {
  std::string vsText;
  float vs = 0;  // volts
  std::array<std::string, 5> texts;
  std::array<float, 5> r{};  // ohms
  float va = 0;
  float vb = 0;
  float vab = 0;
  float r34 = 0;
  float r12 = 0;
  float rt = 0;
  float ir5 = 0;  // amperes
  float vr5 = 0;  // volts
};

struct Place {
  int row;
  int col;
};

// Where each typed resistance is written into the picture.
constexpr std::array<Place, 5> kEchoPlaces = {{{8, 34}, {17, 34}, {8, 17}, {17, 17}, {13, 26}}};

void AskSourceVoltage(Program& p, BridgeValues& v) {
  p.Step([&] { PrintAt(p.screen, 5, 48, 7, 0, "Voltage (600 max)"); });
  do {
    p.Step([&] { EnterSourceValue(p.console, v.vsText, 5, 71, 4, 15, 0, v.vs); });
  } while (v.vs > kMaxSourceVolts);
  p.Step([&] { PrintAt(p.screen, 13, 9, 15, 0, SourceEchoText(v.vsText) + "  "); });
  p.Step([&] {
    const bool negative = v.vs < 0;
    PrintAt(p.screen, 11, 8, 15, 0, negative ? "-" : "+");
    PrintAt(p.screen, 14, 8, 15, 0, negative ? "+" : "-");
  });
}

void AskResistances(Program& p, BridgeValues& v) {
  p.Step([&] { DrawDivider(p.screen, 6, 45, 6, 78, 2, 10, 8); });
  for (std::size_t i = R1; i <= R5; ++i) {
    p.Step([&] {
      PrintAt(p.screen, 7, 53, 7, 0, "R  in Ohms=");
      PrintAt(p.screen, 7, 54, 7, 0, std::to_string(i + 1));
    });
    p.Step([&] { EnterResistance(p.console, v.texts[i], 7, 66, 4, 15, 0, v.r[i]); });
    p.Step(
        [&] { EchoResistanceText(p.screen, v.texts[i], kEchoPlaces[i].row, kEchoPlaces[i].col); });
  }
  p.Step([&] { DrawDivider(p.screen, 8, 45, 8, 78, 2, 10, 0); });
}

void Compute(Program& p, BridgeValues& v) {
  const auto& r = v.r;
  p.Formula(v.va, [&] { return Real(r[R3]) / (Real(r[R3]) + r[R4]) * v.vs; });
  p.Formula(v.vb, [&] { return Real(r[R1]) / (Real(r[R1]) + r[R2]) * v.vs; });
  p.Formula(v.vab, [&] { return Abs(Real(v.va) - v.vb); });
  p.Formula(v.r34, [&] { return Real(r[R3]) * r[R4] / (Real(r[R3]) + r[R4]); });
  p.Formula(v.r12, [&] { return Real(r[R1]) * r[R2] / (Real(r[R1]) + r[R2]); });
  p.Formula(v.rt, [&] { return Real(v.r34) + v.r12 + r[R5]; });
  p.Formula(v.ir5, [&] { return Real(v.vab) / v.rt; });
  p.Formula(v.vr5, [&] { return Real(v.ir5) * r[R5]; });
}

void ShowResults(Program& p, const BridgeValues& v) {
  p.Step([&] {
    PrintAt(p.screen, 9, 55, 12, 0, "Vab =");
    ShowVoltage(p.screen, 9, 61, 12, 0, v.vr5);
  });
  p.Step([&] {
    PrintAt(p.screen, 10, 55, 12, 0, "IR5 =");
    ShowCurrentInSlot(p.screen, 10, 62, 12, kCurrentSlot, v.ir5);
  });
}

// From the repeat point: row 25 wiped, banner, inputs, formulas, results, hand-over.
Entry BridgeRepeat(Program& p) {
  static const std::string kBanner =
      "  Va=(R4÷R3+R4)∙Vs  ▌  Vb=(R2÷R2+R1)∙Vs  ▌  Vab=ABS(Va-Vb)  ▌  IR5=Vab÷R5   "_cp;
  BridgeValues& v = p.Memory<BridgeValues>();
  p.Step([&] {
    FastPrint(p.screen, std::string(80, ' '), 25, 1, 7);
    p.TimerOn();
  });
  p.Step([&] { PrintAt(p.screen, 21, 3, 0, p.scheme.bannerColour, kBanner); });
  AskSourceVoltage(p, v);
  AskResistances(p, v);
  Compute(p, v);
  ShowResults(p, v);
  return HandOver(p, problem::kBridge, 2, Entry::kResultMenu3);
}

Entry BridgeDataEntry(Program& p) {
  ReplaceHints(p);
  p.Step([&] { DrawBox(p.screen, 4, 45, 11, 78, 2, 10, 8, "[ Data Entry ]"); });
  return BridgeRepeat(p);
}

Entry Bridge(Program& p) {
  return PictureStage(
      p, [&] { Dazzle(p.console, 8, 1, p.blankScreen); }, page::kBridge, Entry::kHelpBridge,
      Entry::kBridgeDataEntry);
}

}  // namespace

void AddBridgeScreens(ScreenTable& table) {
  table.Add(Entry::kBridge, Bridge);
  table.Add(Entry::kBridgeDataEntry, BridgeDataEntry);
  table.Add(Entry::kBridgeRepeat, BridgeRepeat);
}

}  // namespace orvex
