#include "solvers/TheveninSolutions.h"

#include <array>
#include <cmath>

#include "core/Cp437.h"
#include "core/Real.h"
#include "effects/Tunes.h"
#include "problems/TheveninNortonProblem.h"
#include "quantities/FailureMarker.h"
#include "quantities/Resistance.h"
#include "quantities/VoltageCurrent.h"
#include "screen/Buffers.h"
#include "screen/Text.h"
#include "shell/PictureFiles.h"
#include "shell/ResultMenu.h"
#include "solvers/Stages.h"

namespace orvex {
namespace {

constexpr char kRight = 26, kLeft = 27, kUp = 24, kDown = 25;

// ---- Currents, signs and arrows in the picture -----------------------------------------

using R = TheveninResult;

// A result in its slot: the number (its magnitude where the picture shows the direction),
// or a marker when it could not be computed in this pass.
void ShowCurrentResult(Program& p, const TheveninNortonProblem& v, R result, int row, int col,
                       int fg) {
  p.Step([&] {
    if (v.Computed(result)) {
      ShowCurrentInSlot(p.screen, row, col, fg, kCurrentTextWidth, std::fabs(v.Value(result)));
    } else {
      ShowMarker(p.screen, row, col, fg, 0, kCurrentTextWidth, v.FailureOf(result).marker);
    }
  });
}

void ShowVoltageResult(Program& p, const TheveninNortonProblem& v, R result, int row, int col) {
  p.Step([&] {
    if (v.Computed(result)) {
      ShowVoltageLeft(p.screen, row, col, 12, 0, std::fabs(v.Value(result)));
    } else {
      ShowMarker(p.screen, row, col, 12, 0, kVoltageLeftTextWidth, v.FailureOf(result).marker);
    }
  });
}

void ShowResistanceResult(Program& p, const TheveninNortonProblem& v, int row, int col) {
  p.Step([&] {
    if (v.Computed(R::kRth)) {
      ShowResistance(p.screen, row, col, 12, 0, v.rth);
    } else {
      ShowMarker(p.screen, row, col, 12, 0, kResistanceTextWidth, v.FailureOf(R::kRth).marker);
    }
  });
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

// The cells of the arrows over R1, over R2 and beside R3.
constexpr std::array<std::array<int, 2>, 3> kArrowCells = {{{5, 14}, {5, 32}, {9, 21}}};

// Blinking light green arrows beside the currents that flow; the cell of a current that is
// zero or could not be computed shows the picture as drawn.
void ShowCurrentArrows(Program& p, const TheveninNortonProblem& v) {
  const std::array<char, 3> glyphs = BranchArrows(v, p.convention);
  for (std::size_t i = 0; i < kArrowCells.size(); ++i) {
    const auto [row, col] = kArrowCells[i];
    if (glyphs[i] == 0) {
      RestorePictureCells(p, row, col, 1);
    } else {
      const std::string glyph(1, glyphs[i]);
      p.Step([&] { FastPrint(p.screen, glyph, row, col, kCurrentArrowAttribute); });
    }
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

void DrawEquivalentPicture(Program& p, int pageStart) {
  p.Step([&] { DrawPicture(p.screen, 15, 3, 20, 41, p.Page(pageStart)); });
}

void EchoLoad(Program& p, TheveninNortonProblem& v) {
  p.Step([&] { EchoResistanceText(p.screen, v.r3Text, 18, 33); });
}

// The Norton source's arrow points the way its current drives into a.
void ShowNortonArrow(Program& p, const TheveninNortonProblem& v) {
  const std::string arrow(1, v.Computed(R::kIn) && v.in < 0 ? kDown : kUp);
  p.Step([&] { PrintAt(p.screen, 17, 4, 11, 0, arrow); });
}

// The Thevenin source's + mark stands at the end towards a when a is above b.
void ShowTheveninPolarity(Program& p, const TheveninNortonProblem& v) {
  const bool aBelowB = v.Computed(R::kVth) && v.vth < 0;
  p.Step([&] { ShowPolarityMarks(p.screen, 16, 19, 6, 15, aBelowB); });
}

void NortonPanel(Program& p, TheveninNortonProblem& v) {
  ShowBanner(p, NortonBanner(v.polarity));
  p.Step([&] { PrintAt(p.screen, 18, 47, 12, 0, Filled(19)); });
  p.Step([&] { PrintAt(p.screen, 18, 67, 7, 0, "[N]orton"); });
  p.Step([&] { PrintAt(p.screen, 18, 68, 12, 0, "N"); });
  DrawEquivalentPicture(p, page::kNortonEquivalent);
  SolveNortonPanel(v, ScreenFormula(p));
  ShowNortonArrow(p, v);
  ShowCurrentResult(p, v, R::kIn, 19, 5, 12);
  ShowResistanceResult(p, v, 18, 18);
  EchoLoad(p, v);
  ShowCurrentResult(p, v, R::kIR3, 19, 32, 12);
}

void TheveninPanel(Program& p, TheveninNortonProblem& v) {
  ShowBanner(p, TheveninBanner(v.polarity));
  p.Step([&] { PrintAt(p.screen, 18, 47, 12, 0, Filled(8)); });
  p.Step([&] { PrintAt(p.screen, 18, 55, 7, 0, "[ ]hevenin"); });
  p.Step([&] { PrintAt(p.screen, 18, 67, 12, 0, Filled(8)); });
  p.Step([&] { PrintAt(p.screen, 18, 56, 12, 0, "T"); });
  DrawEquivalentPicture(p, page::kTheveninEquivalent);
  SolveTheveninPanel(v, ScreenFormula(p));
  ShowTheveninPolarity(p, v);
  ShowVoltageResult(p, v, R::kVth, 18, 6);
  ShowResistanceResult(p, v, 17, 15);
  ShowVoltageResult(p, v, R::kVab, 19, 33);
  EchoLoad(p, v);
}

// The terms of a sum written with the signs of the case: "A+B", "A-B", "B-A" or "-(A+B)".
std::string SignedSum(bool firstPlus, bool secondPlus, const std::string& first,
                      const std::string& second, bool grouped) {
  if (firstPlus && secondPlus)
    return grouped ? "(" + first + "+" + second + ")" : first + "+" + second;
  if (firstPlus) return grouped ? "(" + first + "-" + second + ")" : first + "-" + second;
  if (secondPlus) return grouped ? "(" + second + "-" + first + ")" : second + "-" + first;
  return "-(" + first + "+" + second + ")";
}

// The text centred in `width` cells.
std::string Centred(const std::string& text, std::size_t width) {
  const std::size_t cells = DecodeUtf8(text).size();
  if (cells >= width) return text;
  const std::size_t left = (width - cells) / 2;
  return std::string(left, ' ') + text + std::string(width - cells - left, ' ');
}

}  // namespace

void RestorePictureCells(Program& p, int row, int col, int width) {
  p.Step([&] {
    Screen picture;
    DrawPicture(picture, 1, 1, kRows, kCols, p.Page(page::kTheveninNorton));
    for (int c = col; c < col + width; ++c) {
      p.screen.Store(CellIndex(row, c), picture.At(row, c));
    }
  });
}

std::string TheveninBanner(Polarity polarity) {
  const std::string vth =
      "Vth=" +
      SignedSum(V1PlusTowardsR1(polarity), V2PlusTowardsR2(polarity), "V1∙R2", "V2∙R1", true) +
      "÷(R1+R2)";
  return Cp437FromUtf8(Centred(vth, 28) + "▐" + Centred("Rth=R1∙R2÷(R1+R2)", 21) + "▌" +
                       Centred("Vab=R3÷(R3+Rth)∙Vth", 25));
}

std::string NortonBanner(Polarity polarity) {
  const std::string in = "In=" + SignedSum(V1PlusTowardsR1(polarity), V2PlusTowardsR2(polarity),
                                           "V1÷R1", "V2÷R2", false);
  return Cp437FromUtf8(Centred("Rn=R1∙R2÷(R1+R2)", 24) + "▌" + Centred(in, 25) + "▌" +
                       Centred("IR3=Rn÷(Rn+R3)∙In", 25));
}

std::array<char, 3> BranchArrows(const TheveninNortonProblem& v, CurrentConvention convention) {
  // Conventional current of a positive I1 runs right through R1 (from V1 to a), of a positive
  // I2 left through R2 (from V2 to a), of a positive I3 down through R3 (from a to b);
  // electrons flow the other way.
  const bool reversed = !ArrowsReversed(convention);
  auto arrow = [&](R result, char positive, char negative) -> char {
    const float current = v.Value(result);
    if (!v.Computed(result) || current == 0) return 0;
    return (current > 0) != reversed ? positive : negative;
  };
  return {arrow(R::kI1, kRight, kLeft), arrow(R::kI2, kLeft, kRight), arrow(R::kI3, kDown, kUp)};
}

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

void ShowEquivalent(Program& p, TheveninNortonProblem& v, bool norton) {
  if (norton) {
    NortonPanel(p, v);
  } else {
    TheveninPanel(p, v);
  }
}

Entry SwitchEquivalent(Program& p, TheveninNortonProblem& v, bool norton) {
  ShowEquivalent(p, v, norton);
  return HandOver(p, Problem::kTheveninNorton, Entry::kMainMenuB, Entry::kResultMenu3, 24);
}

Entry TheveninSolutions(Program& p, TheveninNortonProblem& v) {
  SolveBranchCurrents(v, ScreenFormula(p));
  ShowCurrentResult(p, v, R::kI1, 7, 10, 15);
  ShowCurrentResult(p, v, R::kI2, 7, 28, 15);
  ShowCurrentResult(p, v, R::kI3, 10, 24, 15);
  ShowSourceSigns(p, v.polarity);
  ShowCurrentArrows(p, v);
  ShowEquivalent(p, v, ReadEquivalentChoice(p) == Equivalent::kNorton);
  return HandOver(p, Problem::kTheveninNorton, Entry::kMainMenuB, Entry::kResultMenu3, 24);
}

}  // namespace orvex
