#include "solvers/TheveninSolutions.h"

#include <array>
#include <cmath>

#include "core/Cp437.h"
#include "core/Real.h"
#include "effects/Tunes.h"
#include "quantities/Resistance.h"
#include "quantities/VoltageCurrent.h"
#include "screen/Buffers.h"
#include "screen/Text.h"
#include "shell/PictureFiles.h"
#include "shell/ResultMenu.h"
#include "solvers/Stages.h"
#include "solvers/TheveninValues.h"

namespace orvex {
namespace {

// ---- Branch currents -------------------------------------------------------------------

bool IsOpposing(const std::string& polarity) {
  return polarity == "3" || polarity == "4";
}

// The largest whole number not above x.
Real Int(Real x) {
  return Real(std::floor(x.value()));
}

// x rounded to 7 decimal places.
void RoundTo7Places(Program& p, float& x) {
  constexpr float kScale = 10000000.0f;
  constexpr float kHalf = 0.5f;
  p.Formula(x, [&] { return Int(Real(x) * kScale + kHalf) / kScale; });
}

// The current through the branch of source `ownV` and resistor `ownR`, with the other
// source's contribution brought in through the load: four lines, then the rounding.
void BranchCurrent(Program& p, TheveninValues& v, bool opposing, const float& ownR,
                   const float& ownV, const float& otherR, const float& otherV, float& current) {
  p.Formula(v.t, [&] { return Real(v.r3) / (Real(otherR) + v.r3) * otherV; });
  p.Formula(v.u, [&] { return opposing ? Abs(Real(ownV) - v.t) : Abs(Real(ownV) + v.t); });
  p.Formula(v.rp, [&] { return Real(otherR) * v.r3 / (Real(otherR) + v.r3); });
  p.Formula(current, [&] { return Real(v.u) / (Real(v.rp) + ownR); });
  RoundTo7Places(p, current);
}

// The open-circuit voltage at the load, R1 parallel R2, and the load current.
void LoadCurrent(Program& p, TheveninValues& v, bool opposing) {
  p.Formula(v.t, [&] {
    Real sources = opposing ? Abs(Real(v.v1) - v.v2) : Real(v.v1) + v.v2;
    return Real(v.r1) / (Real(v.r1) + v.r2) * sources;
  });
  p.Formula(v.vth, [&] {
    if (opposing && v.v2 > v.v1) return Real(v.v1) + v.t;
    return Abs(Real(v.v1) - v.t);
  });
  p.Formula(v.rth, [&] { return Real(v.r1) * v.r2 / (Real(v.r1) + v.r2); });
  p.Formula(v.i3, [&] { return Real(v.vth) / (Real(v.rth) + v.r3); });
  RoundTo7Places(p, v.i3);
}

void ComputeBranchCurrents(Program& p, TheveninValues& v) {
  const bool opposing = IsOpposing(v.polarity);
  BranchCurrent(p, v, opposing, v.r1, v.v1, v.r2, v.v2, v.i1);
  BranchCurrent(p, v, opposing, v.r2, v.v2, v.r1, v.v1, v.i2);
  LoadCurrent(p, v, opposing);
}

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
void ShowSourceSigns(Program& p, const std::string& polarity) {
  constexpr std::array<int, 4> kColumns = {11, 16, 30, 35};
  constexpr std::array<const char*, 4> kSigns = {"+-+-", "-+-+", "-++-", "+--+"};
  const int index = polarity.empty() ? 0 : polarity[0] - '1';
  if (index < 0 || index > 3) return;
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    const std::string sign(1, kSigns[index][i]);
    p.Step([&] { PrintAt(p.screen, 12, kColumns[i], 15, 0, sign); });
  }
}

struct ArrowRule {
  char polarity;
  int larger;   // index of the current that must be larger: 0 for I1, 1 for I2, 2 for I3
  int than;     // ... than this one
  int andThan;  // ... and than this one (-1: no second comparison)
  ArrowPattern pattern;
};

constexpr std::array<ArrowRule, 10> kArrowRules = {{
    {'1', 0, 1, -1, ArrowPattern::kD},
    {'1', 1, 0, -1, ArrowPattern::kB},
    {'2', 1, 0, 2, ArrowPattern::kC},
    {'2', 0, 1, -1, ArrowPattern::kA},
    {'3', 2, 0, 1, ArrowPattern::kE},
    {'3', 0, 2, 1, ArrowPattern::kA},
    {'3', 1, 2, 0, ArrowPattern::kB},
    {'4', 2, 1, 0, ArrowPattern::kF},
    // Every source of case 4 is reversed from case 3, so every current is too: with I2 the
    // largest, the arrows of case 3's pattern B turn round into C.
    {'4', 1, 2, 0, ArrowPattern::kC},
    {'4', 0, 2, 1, ArrowPattern::kD},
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
void ShowCurrentArrows(Program& p, const TheveninValues& v) {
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

void EchoLoad(Program& p, TheveninValues& v) {
  p.Step([&] { EchoResistanceText(p.screen, v.r3Text, 18, 33); });
}

void NortonPanel(Program& p, TheveninValues& v) {
  static const std::string kBanner =
      "    Rn=(R1∙R2)÷(R1+R2)    ▌   In=(V1÷R1)+(V2÷R2)   ▌   IR3=(Rn÷R3+Rn)∙In   "_cp;
  ShowBanner(p, kBanner);
  p.Step([&] { PrintAt(p.screen, 18, 47, 12, 0, std::string(19, ' ')); });
  p.Step([&] { PrintAt(p.screen, 18, 68, 12, 0, "N"); });
  DrawEquivalentPicture(p, page::kNortonEquivalent);
  p.Formula(v.in, [&] { return Real(v.vth) / v.rth; });
  ShowCurrentOf(p, 19, 5, 12, v.in);
  p.Step([&] { ShowResistance(p.screen, 18, 18, 12, 0, v.rth); });
  EchoLoad(p, v);
  p.Formula(v.vr3, [&] { return Real(v.i3) * v.r3; });
  p.Formula(v.ir3, [&] { return Real(v.vr3) / v.r3; });
  ShowCurrentOf(p, 19, 32, 12, v.ir3);
}

void TheveninPanel(Program& p, TheveninValues& v) {
  static const std::string kBanner =
      " Vth=V1∙(R2÷R1+R2)+V2∙(R1÷R1+R2)▐ Rth=(R1∙R2)÷(R1+R2) ▌ Vab=R3÷(R3+Rth)∙Vth "_cp;
  ShowBanner(p, kBanner);
  p.Step([&] { PrintAt(p.screen, 18, 47, 12, 0, std::string(8, ' ')); });
  p.Step([&] { PrintAt(p.screen, 18, 67, 12, 0, std::string(8, ' ')); });
  p.Step([&] { PrintAt(p.screen, 18, 56, 12, 0, "T"); });
  DrawEquivalentPicture(p, page::kTheveninEquivalent);
  ShowVoltageLeftOf(p, 18, 6, 12, v.vth);
  p.Step([&] { ShowResistance(p.screen, 17, 15, 12, 0, v.rth); });
  p.Formula(v.vr3, [&] { return Real(v.i3) * v.r3; });
  ShowVoltageLeftOf(p, 19, 33, 12, v.vr3);
  EchoLoad(p, v);
}

}  // namespace

std::optional<ArrowPattern> SelectArrowPattern(const std::string& polarity, float i1, float i2,
                                               float i3) {
  if (polarity.size() != 1) return std::nullopt;
  const std::array<float, 3> current = {i1, i2, i3};
  for (const ArrowRule& rule : kArrowRules) {
    if (rule.polarity != polarity[0]) continue;
    const float larger = current[rule.larger];
    if (larger > current[rule.than] && (rule.andThan < 0 || larger > current[rule.andThan])) {
      return rule.pattern;
    }
  }
  return std::nullopt;
}

Entry TheveninSolutions(Program& p) {
  auto& v = p.Memory<TheveninValues>();
  ComputeBranchCurrents(p, v);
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
  return HandOver(p, problem::kTheveninNorton, 1, Entry::kResultMenu3, 24);
}

}  // namespace orvex
