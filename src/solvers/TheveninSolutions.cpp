#include "solvers/TheveninSolutions.h"

#include <array>
#include <cmath>

#include "core/Cp437.h"
#include "core/Real.h"
#include "effects/Tunes.h"
#include "problems/TheveninNortonProblem.h"
#include "quantities/Resistance.h"
#include "quantities/VoltageCurrent.h"
#include "screen/Buffers.h"
#include "screen/Text.h"
#include "shell/PictureFiles.h"
#include "shell/ResultMenu.h"
#include "solvers/Stages.h"

namespace orvex {
namespace {

// ---- Currents, signs and arrows in the picture -----------------------------------------

// The slot is the room the picture leaves for the text.
void ShowCurrentOf(Program& p, int row, int col, int fg, float current,
                   int slotWidth = kCurrentTextWidth) {
  p.Step([&] { ShowCurrentInSlot(p.screen, row, col, fg, slotWidth, current); });
}

void ShowVoltageLeftOf(Program& p, int row, int col, int fg, float voltage) {
  p.Step([&] { ShowVoltageLeft(p.screen, row, col, fg, 0, voltage); });
}

// The signs at the outer ends of the sources in columns 11, 16, 30 and 35 of row 12.
void ShowSourceSigns(Program& p, Polarity polarity) {
  constexpr std::array<int, 4> kColumns = {11, 16, 30, 35};
  constexpr std::array<const char*, 4> kSigns = {"+-+-", "-+-+", "-++-", "+--+"};
  const int index = static_cast<int>(polarity) - 1;
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    const std::string sign(1, kSigns[index][i]);
    p.Step([&] { PrintAt(p.screen, 12, kColumns[i], 15, 0, sign); });
  }
}

struct ArrowRule {
  Polarity polarity;
  int larger;   // index of the current that must be larger: 0 for I1, 1 for I2, 2 for I3
  int than;     // ... than this one
  int andThan;  // ... and than this one (-1: no second comparison)
  ArrowPattern pattern;
};

constexpr std::array<ArrowRule, 10> kArrowRules = {{
    {Polarity::kAidingPlusMinus, 0, 1, -1, ArrowPattern::kD},
    {Polarity::kAidingPlusMinus, 1, 0, -1, ArrowPattern::kB},
    {Polarity::kAidingMinusPlus, 1, 0, 2, ArrowPattern::kC},
    {Polarity::kAidingMinusPlus, 0, 1, -1, ArrowPattern::kA},
    {Polarity::kOpposingMinusMinus, 2, 0, 1, ArrowPattern::kE},
    {Polarity::kOpposingMinusMinus, 0, 2, 1, ArrowPattern::kA},
    {Polarity::kOpposingMinusMinus, 1, 2, 0, ArrowPattern::kB},
    {Polarity::kOpposingPlusPlus, 2, 1, 0, ArrowPattern::kF},
    // Every source of case 4 is reversed from case 3, so every current is too: with I2 the
    // largest, the arrows of case 3's pattern B turn round into C.
    {Polarity::kOpposingPlusPlus, 1, 2, 0, ArrowPattern::kC},
    {Polarity::kOpposingPlusPlus, 0, 2, 1, ArrowPattern::kD},
}};

constexpr char kRight = 26, kLeft = 27, kUp = 24, kDown = 25;

// The glyphs at (5, 14) over R1, (5, 32) over R2 and (9, 21) beside R3.
std::array<char, 3> ArrowGlyphs(ArrowPattern pattern) {
  switch (pattern) {
    case ArrowPattern::kA:
      return {kRight, kRight, kDown};
    case ArrowPattern::kB:
      return {kLeft, kLeft, kDown};
    case ArrowPattern::kC:
      return {kRight, kRight, kUp};
    case ArrowPattern::kD:
      return {kLeft, kLeft, kUp};
    case ArrowPattern::kE:
      return {kRight, kLeft, kDown};
    case ArrowPattern::kF:
      return {kLeft, kRight, kUp};
  }
  return {kRight, kRight, kDown};
}

// Blinking light green arrows; when no pattern applies the arrows already there stay.
void ShowCurrentArrows(Program& p, const TheveninNortonProblem& v) {
  constexpr int kArrowAttribute = 138;
  constexpr std::array<std::array<int, 2>, 3> kCells = {{{5, 14}, {5, 32}, {9, 21}}};
  const auto pattern = SelectArrowPattern(v.polarity, v.i1, v.i2, v.i3);
  if (!pattern) return;
  const std::array<char, 3> glyphs = ArrowGlyphs(*pattern);
  for (std::size_t i = 0; i < kCells.size(); ++i) {
    const std::string glyph(1, glyphs[i]);
    p.Step([&] { FastPrint(p.screen, glyph, kCells[i][0], kCells[i][1], kArrowAttribute); });
  }
}

// ---- The equivalent ---------------------------------------------------------------------

enum class Equivalent { kThevenin, kNorton };

// Waits for "T" or "N" in either case; every other key, extended keys included, plays the
// wrong-key tune and the choice stays open.
Equivalent ReadEquivalentChoice(Program& p) {
  for (;;) {
    std::string key;
    p.Step([&] { key = p.ReadKeyText(); });
    if (key == "T" || key == "t") return Equivalent::kThevenin;
    if (key == "N" || key == "n") return Equivalent::kNorton;
    p.Step([&] { WrongKeyTune(p.console); });
  }
}

void ShowBanner(Program& p, const std::string& banner) {
  p.Step([&] { PrintAt(p.screen, 21, 3, 0, p.scheme.bannerColour, banner); });
}

void DrawEquivalentPicture(Program& p, int pageStart) {
  p.Step([&] { DrawPicture(p.screen, 15, 3, 20, 41, p.Page(pageStart)); });
}

void EchoLoad(Program& p, TheveninNortonProblem& v) {
  p.Step([&] { EchoResistanceText(p.screen, v.r3Text, 18, 33); });
}

void NortonPanel(Program& p, TheveninNortonProblem& v) {
  static const std::string kBanner =
      "    Rn=(R1∙R2)÷(R1+R2)    ▌   In=(V1÷R1)+(V2÷R2)   ▌   IR3=(Rn÷R3+Rn)∙In   "_cp;
  ShowBanner(p, kBanner);
  p.Step([&] { PrintAt(p.screen, 18, 47, 12, 0, std::string(19, ' ')); });
  p.Step([&] { PrintAt(p.screen, 18, 68, 12, 0, "N"); });
  DrawEquivalentPicture(p, page::kNortonEquivalent);
  SolveNortonPanel(v, ScreenFormula(p));
  ShowCurrentOf(p, 19, 5, 12, v.in);
  p.Step([&] { ShowResistance(p.screen, 18, 18, 12, 0, v.rth); });
  EchoLoad(p, v);
  ShowCurrentOf(p, 19, 32, 12, v.ir3);
}

void TheveninPanel(Program& p, TheveninNortonProblem& v) {
  static const std::string kBanner =
      " Vth=V1∙(R2÷R1+R2)+V2∙(R1÷R1+R2)▐ Rth=(R1∙R2)÷(R1+R2) ▌ Vab=R3÷(R3+Rth)∙Vth "_cp;
  ShowBanner(p, kBanner);
  p.Step([&] { PrintAt(p.screen, 18, 47, 12, 0, std::string(8, ' ')); });
  p.Step([&] { PrintAt(p.screen, 18, 67, 12, 0, std::string(8, ' ')); });
  p.Step([&] { PrintAt(p.screen, 18, 56, 12, 0, "T"); });
  DrawEquivalentPicture(p, page::kTheveninEquivalent);
  ShowVoltageLeftOf(p, 18, 6, 12, v.vth);
  p.Step([&] { ShowResistance(p.screen, 17, 15, 12, 0, v.rth); });
  SolveTheveninPanel(v, ScreenFormula(p));
  ShowVoltageLeftOf(p, 19, 33, 12, v.vab);
  EchoLoad(p, v);
}

}  // namespace

std::optional<ArrowPattern> SelectArrowPattern(Polarity polarity, float i1, float i2, float i3) {
  const std::array<float, 3> current = {i1, i2, i3};
  for (const ArrowRule& rule : kArrowRules) {
    if (rule.polarity != polarity) continue;
    const float larger = current[rule.larger];
    if (larger > current[rule.than] && (rule.andThan < 0 || larger > current[rule.andThan])) {
      return rule.pattern;
    }
  }
  return std::nullopt;
}

Entry TheveninSolutions(Program& p, TheveninNortonProblem& v) {
  SolveBranchCurrents(v, ScreenFormula(p));
  // The branch currents get the whole room up to the next wire of the picture: a negative
  // current's nA text is wider than the usual eight cells.
  ShowCurrentOf(p, 7, 10, 15, v.i1, 22 - 10 + 1);
  ShowCurrentOf(p, 7, 28, 15, v.i2, 37 - 28 + 1);
  ShowCurrentOf(p, 10, 24, 15, v.i3, 37 - 24 + 1);
  ShowSourceSigns(p, v.polarity);
  ShowCurrentArrows(p, v);
  if (ReadEquivalentChoice(p) == Equivalent::kNorton) {
    NortonPanel(p, v);
  } else {
    TheveninPanel(p, v);
  }
  return HandOver(p, Problem::kTheveninNorton, Entry::kMainMenuB, Entry::kResultMenu3, 24);
}

}  // namespace orvex
