#include "solvers/Conversions.h"

#include <array>
#include <string>

#include "core/Cp437.h"
#include "effects/Transitions.h"
#include "effects/Tunes.h"
#include "quantities/Resistance.h"
#include "quantities/ValueEntry.h"
#include "screen/Boxes.h"
#include "screen/Text.h"
#include "shell/Help.h"
#include "shell/MainMenu.h"
#include "shell/PictureFiles.h"
#include "shell/ResultMenu.h"
#include "solvers/Stages.h"

namespace orvex {
namespace {

constexpr int kMenuAttribute = 52;  // red on cyan

// What one direction of the conversion keeps between runs: the three resistances typed
// (text and ohms), the three it computed, and the intermediate of its formulas.
struct ConversionValues {
  std::array<std::string, 3> texts;
  std::array<float, 3> inputs{};
  std::array<float, 3> results{};
  float req = 0;
};

struct ConversionMemory {
  ConversionValues deltaToWye;
  ConversionValues wyeToDelta;
};

struct InputPlace {
  const char* prompt;  // printed at (row, 34); the field opens at (row, 48)
  int row;
  int echoRow;
  int echoCol;
};

struct ResultPlace {
  const char* label;  // printed at (row, labelCol); rows 16-18 of the solutions panel
  int labelCol;
  int panelCol;
  int pictureRow;
  int pictureCol;
};

// Everything in which the two directions differ; the screen routines are shared.
struct Conversion {
  int arrowFrom;  // the arrow's line grows from this column ...
  int arrowTo;    // ... to this one, and its head then stands at arrowHeadCol
  int arrowHeadCol;
  const char* arrowHead;
  const char* banner;
  const char* title;
  std::array<InputPlace, 3> inputs;
  std::array<ResultPlace, 3> results;
  void (*intermediate)(Program&, ConversionValues&);       // stored before the results
  Real (*result)(const ConversionValues&, std::size_t i);  // the formula of result i
  float problemCode;
  int returnChoice;
  Entry help;
  Entry input;
  ConversionValues ConversionMemory::*values;
};

// The delta resistances R12, R13, R23 give R1, R2, R3: the product of the two deltas that
// meet at the node, over the sum of all three. The unused delta is the one opposite.
Real WyeFromDelta(const ConversionValues& v, std::size_t i) {
  constexpr std::array<std::array<std::size_t, 2>, 3> kPairs = {{{0, 1}, {0, 2}, {1, 2}}};
  const auto& r = v.inputs;
  return Real(r[kPairs[i][0]]) * r[kPairs[i][1]] / (Real(r[0]) + r[1] + r[2]);
}

// Req = R1 R2 + R2 R3 + R3 R1, stored in single precision before the divisions use it.
void WyeProductSum(Program& p, ConversionValues& v) {
  const auto& r = v.inputs;
  p.Formula(v.req, [&] { return Real(r[0]) * r[1] + Real(r[1]) * r[2] + Real(r[2]) * r[0]; });
}

// R12 = Req / R3, R13 = Req / R2, R23 = Req / R1.
Real DeltaFromWye(const ConversionValues& v, std::size_t i) {
  return Real(v.req) / v.inputs[2 - i];
}

const Conversion kDeltaToWye{
    .arrowFrom = 21,
    .arrowTo = 59,
    .arrowHeadCol = 60,
    .arrowHead = "►",
    .banner = "  Req=R12+R13+R23  ▌  R1=R12∙R13÷Req  ▌  R2=R12∙R23÷Req  ▌  R3=R13∙R23÷Req  ",
    .title = "[ Delta-Wye ]",
    .inputs = {{{"R12 in Ohms", 10, 8, 15},
                {"R13 in Ohms", 11, 12, 7},
                {"R23 in Ohms", 12, 12, 22}}},
    .results = {{{"R1 =", 37, 41, 8, 54}, {"R2 =", 37, 41, 8, 64}, {"R3 =", 37, 41, 12, 59}}},
    .intermediate = nullptr,
    .result = WyeFromDelta,
    .problemCode = problem::kDeltaToWye,
    .returnChoice = 2,
    .help = Entry::kHelpDeltaToWye,
    .input = Entry::kDeltaToWyeInput,
    .values = &ConversionMemory::deltaToWye,
};

const Conversion kWyeToDelta{
    .arrowFrom = 60,
    .arrowTo = 21,
    .arrowHeadCol = 21,
    .arrowHead = "◄",
    .banner = "  Req=(R1∙R2)+(R2∙R3)+(R1∙R3)  ▌  R12=Req÷R3  ▌  R13=Req÷R2  ▌  R23=Req÷R1  ",
    .title = "[ Wye to Delta ]",
    .inputs = {{{"R1 in Ohms ", 10, 8, 56},
                {"R2 in Ohms ", 11, 8, 66},
                {"R3 in Ohms ", 12, 12, 62}}},
    .results = {{{"R12 =", 36, 42, 8, 12}, {"R13 =", 36, 42, 12, 4}, {"R23 =", 36, 42, 12, 19}}},
    .intermediate = WyeProductSum,
    .result = DeltaFromWye,
    .problemCode = problem::kWyeToDelta,
    .returnChoice = 1,
    .help = Entry::kHelpWyeToDelta,
    .input = Entry::kWyeToDeltaInput,
    .values = &ConversionMemory::wyeToDelta,
};

// ---- the conversions menu ----

void DrawConversionsMenu(Program& p) {
  Screen& s = p.screen;
  p.Step([&] { DrawPicture(s, 1, 1, 25, 80, p.Page(page::kConversionsMenu)); });
  p.Step([&] { p.TimerOn(); });
  p.Step([&] {
    DrawBox(s, 9, 27, 17, 55, 2, 14, 3, "");
    DrawDivider(s, 11, 27, 11, 55, 2, 14, 3);
    DrawDivider(s, 15, 27, 15, 55, 2, 14, 3);
  });
  p.Step([&] {
    FastPrint(s, "Wye-Delta-Wye Conversions", 10, 29, kMenuAttribute);
    FastPrint(s, "[1] Solve for Delta-► Wye"_cp, 12, 29, kMenuAttribute);
    FastPrint(s, "[2] Solve for Wye-► Delta"_cp, 13, 29, kMenuAttribute);
    FastPrint(s, "[3] Return to Main Menu", 14, 29, kMenuAttribute);
    FastPrint(s, "  Select Response  [ ]", 16, 29, kMenuAttribute);
  });
  p.Step([&] { PrintAt(s, 16, 49, 20, 3, "_"); });
  p.Step([&] { ShowHelpHint(s); });
}

Entry ConversionsMenuChoice(Program& p) {
  for (;;) {
    int code = 0;
    p.Step([&] { code = ReadKeyCode(p); });
    switch (code) {
      case 59:
        return Entry::kHelpConversions;
      case 49:
        return Entry::kDeltaToWye;
      case 50:
        return Entry::kWyeToDelta;
      case 51:
        return Entry::kMainMenuC;
      default:
        p.Step([&] { WrongKeyTune(p.console); });
    }
  }
}

Entry ConversionsMenuAgain(Program& p) {
  DrawConversionsMenu(p);
  return ConversionsMenuChoice(p);
}

Entry ConversionsMenu(Program& p) {
  p.Step([&] { Dazzle(p.console, 1, 2, p.blankScreen); });
  return ConversionsMenuAgain(p);
}

// ---- the two conversion screens ----

// The arrow from the given network to the one solved for, one glyph per step.
void DrawArrow(Program& p, const Conversion& c) {
  static const std::string kLine = "═"_cp;
  const int direction = c.arrowFrom < c.arrowTo ? 1 : -1;
  for (int col = c.arrowFrom; col != c.arrowTo + direction; col += direction) {
    p.Step([&] { PrintAt(p.screen, 4, col, 14, 0, kLine); });
  }
  p.Step([&] { PrintAt(p.screen, 4, c.arrowHeadCol, 11, 0, Cp437FromUtf8(c.arrowHead)); });
}

// The circuit picture, the arrow and the key prompt (with its help branch).
Entry ArrowScreen(Program& p, const Conversion& c) {
  p.Step([&] { DrawPicture(p.screen, 1, 1, 25, 80, p.Page(page::kDeltaWye)); });
  DrawArrow(p, c);
  return KeyPrompt(p, c.help, c.input);
}

void AskInputs(Program& p, const Conversion& c, ConversionValues& v) {
  for (std::size_t i = 0; i < c.inputs.size(); ++i) {
    const InputPlace& place = c.inputs[i];
    p.Step([&] { PrintAt(p.screen, place.row, 34, 7, 0, place.prompt); });
    p.Step([&] { EnterResistance(p.console, v.texts[i], place.row, 48, 4, 15, 0, v.inputs[i]); });
    p.Step([&] { EchoResistanceText(p.screen, v.texts[i], place.echoRow, place.echoCol); });
  }
}

void DrawSolutionsPanel(Program& p) {
  p.Step([&] {
    DrawDivider(p.screen, 13, 31, 13, 55, 2, 10, 8);
    PrintAt(p.screen, 14, 33, 0, 7, "      SOLUTIONS      ");
    DrawDivider(p.screen, 15, 31, 15, 55, 2, 10, 8);
  });
}

void ShowResults(Program& p, const Conversion& c, const ConversionValues& v) {
  for (std::size_t i = 0; i < c.results.size(); ++i) {
    const ResultPlace& place = c.results[i];
    const int row = 16 + static_cast<int>(i);
    p.Step([&] { PrintAt(p.screen, row, place.labelCol, 15, 0, place.label); });
    p.Step([&] { ShowResistanceInSlot(p.screen, row, place.panelCol, 12, v.results[i]); });
    p.Step([&] {
      ShowResistanceInSlot(p.screen, place.pictureRow, place.pictureCol, 12, v.results[i]);
    });
  }
}

// From the timer-on step: the inputs, the formulas, the results and the hand-over.
Entry SolveConversion(Program& p, const Conversion& c) {
  ConversionValues& v = p.Memory<ConversionMemory>().*c.values;
  p.Step([&] { p.TimerOn(); });
  AskInputs(p, c, v);
  if (c.intermediate != nullptr) c.intermediate(p, v);
  DrawSolutionsPanel(p);
  for (std::size_t i = 0; i < v.results.size(); ++i) {
    p.Formula(v.results[i], [&] { return c.result(v, i); });
  }
  ShowResults(p, c, v);
  return HandOver(p, c.problemCode, c.returnChoice, Entry::kResultMenu4, 24);
}

// After the key prompt (or its help page): hints replaced, banner and box, then solve.
Entry ConversionInput(Program& p, const Conversion& c) {
  ReplaceHints(p);
  p.Step([&] { PrintAt(p.screen, 21, 3, 0, p.scheme.bannerColour, Cp437FromUtf8(c.banner)); });
  p.Step([&] { DrawBox(p.screen, 9, 31, 19, 55, 2, 10, 8, c.title); });
  return SolveConversion(p, c);
}

template <const Conversion& kConversion>
Entry Start(Program& p) {
  return ArrowScreen(p, kConversion);
}
template <const Conversion& kConversion>
Entry Input(Program& p) {
  return ConversionInput(p, kConversion);
}
template <const Conversion& kConversion>
Entry Repeat(Program& p) {
  return SolveConversion(p, kConversion);
}

}  // namespace

void AddConversionScreens(ScreenTable& table) {
  table.Add(Entry::kConversionsMenu, ConversionsMenu);
  table.Add(Entry::kConversionsMenuAgain, ConversionsMenuAgain);
  table.Add(Entry::kDeltaToWye, Start<kDeltaToWye>);
  table.Add(Entry::kDeltaToWyeInput, Input<kDeltaToWye>);
  table.Add(Entry::kDeltaToWyeRepeat, Repeat<kDeltaToWye>);
  table.Add(Entry::kWyeToDelta, Start<kWyeToDelta>);
  table.Add(Entry::kWyeToDeltaInput, Input<kWyeToDelta>);
  table.Add(Entry::kWyeToDeltaRepeat, Repeat<kWyeToDelta>);
}

}  // namespace orvex
