#include "solvers/Conversions.h"

#include <array>
#include <string>

#include "core/Cp437.h"
#include "core/KeyCodes.h"
#include "effects/Transitions.h"
#include "effects/Tunes.h"
#include "quantities/FailureMarker.h"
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
  // Stored before the solutions panel is drawn (none for delta to wye), then the results.
  void (*intermediate)(ConversionProblem&, const FormulaStep&);
  void (*solve)(ConversionProblem&, const FormulaStep&);
  Problem problem;
  Entry mainMenuReturn;
  Entry help;
  Entry input;
};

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
    .solve = SolveWyeFromDelta,
    .problem = Problem::kDeltaToWye,
    .mainMenuReturn = Entry::kMainMenuC,
    .help = Entry::kHelpDeltaToWye,
    .input = Entry::kDeltaToWyeInput,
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
    .intermediate = SolveWyeProductSum,
    .solve = SolveDeltaFromWye,
    .problem = Problem::kWyeToDelta,
    .mainMenuReturn = Entry::kMainMenuB,
    .help = Entry::kHelpWyeToDelta,
    .input = Entry::kWyeToDeltaInput,
};

// ---- the conversions menu ----

void DrawConversionsMenu(Program& p) {
  Screen& s = p.screen;
  p.Step([&] { DrawPicture(s, 1, 1, kRows, kCols, p.Page(page::kConversionsMenu)); });
  p.Step([&] { p.TimerOn(); });
  p.Step([&] {
    DrawBox(s, 9, 27, 17, 55, 2, 14, 3, "");
    DrawDivider(s, 11, 27, 11, 55, 2, 14, 3);
    DrawDivider(s, 15, 27, 15, 55, 2, 14, 3);
  });
  p.Step([&] {
    FastPrint(s, "Wye-Delta-Wye Conversions", 10, 29, kMenuTextAttribute);
    FastPrint(s, "[1] Solve for Delta-► Wye"_cp, 12, 29, kMenuTextAttribute);
    FastPrint(s, "[2] Solve for Wye-► Delta"_cp, 13, 29, kMenuTextAttribute);
    FastPrint(s, "[3] Return to Main Menu", 14, 29, kMenuTextAttribute);
    FastPrint(s, "  Select Response  [ ]", 16, 29, kMenuTextAttribute);
  });
  p.Step([&] { PrintAt(s, 16, 49, 20, 3, "_"); });
  p.Step([&] { ShowHelpHint(s); });
}

Entry ConversionsMenuChoice(Program& p) {
  for (;;) {
    int code = 0;
    p.Step([&] { code = ReadKeyCode(p); });
    switch (code) {
      case key::kF1:
        return Entry::kHelpConversions;
      case '1':
        return Entry::kDeltaToWye;
      case '2':
        return Entry::kWyeToDelta;
      case '3':
        return Entry::kMainMenuC;
      default:
        p.Step([&] { WrongKeyTune(p.console); });
    }
  }
}

}  // namespace

Entry ConversionsMenuAgain(Program& p) {
  DrawConversionsMenu(p);
  return ConversionsMenuChoice(p);
}

Entry ConversionsMenu(Program& p) {
  p.Step([&] { Dazzle(p.console, 1, 2, p.blankScreen); });
  return ConversionsMenuAgain(p);
}

// ---- the two conversion screens ----

namespace {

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
  p.Step([&] { DrawPicture(p.screen, 1, 1, kRows, kCols, p.Page(page::kDeltaWye)); });
  DrawArrow(p, c);
  return KeyPrompt(p, c.help, c.input);
}

void AskInputs(Program& p, const Conversion& c, ConversionProblem& v) {
  for (std::size_t i = 0; i < c.inputs.size(); ++i) {
    const InputPlace& place = c.inputs[i];
    p.Step([&] { PrintAt(p.screen, place.row, 34, 7, 0, place.prompt); });
    p.Step([&] {
      EnterResistance(p.console, v.texts[i], place.row, 48, Prefilled(kValueFieldWidth), 15, 0,
                      v.inputs[i]);
    });
    p.Step([&] {
      PrintAt(p.screen, place.echoRow, place.echoCol, 15, 0, std::string(kEchoSlot, ' '));
      EchoResistanceText(p.screen, v.texts[i], place.echoRow, place.echoCol);
    });
  }
}

void DrawSolutionsPanel(Program& p) {
  p.Step([&] {
    DrawDivider(p.screen, 13, 31, 13, 55, 2, 10, 8);
    PrintAt(p.screen, 14, 33, 0, 7, "      SOLUTIONS      ");
    DrawDivider(p.screen, 15, 31, 15, 55, 2, 10, 8);
  });
}

// A result in its nine-cell slot, or its marker when it has no value in this pass.
void ShowResult(Screen& s, int row, int col, float ohms, const Failure& failure) {
  if (failure.Failed()) {
    ShowMarker(s, row, col, 12, 0, kResistanceTextWidth, failure.marker);
  } else {
    ShowResistanceInSlot(s, row, col, 12, ohms);
  }
}

void ShowResults(Program& p, const Conversion& c, const ConversionProblem& v) {
  for (std::size_t i = 0; i < c.results.size(); ++i) {
    const ResultPlace& place = c.results[i];
    const int row = 16 + static_cast<int>(i);
    p.Step([&] { PrintAt(p.screen, row, place.labelCol, 15, 0, place.label); });
    p.Step([&] { ShowResult(p.screen, row, place.panelCol, v.results[i], v.failures[i]); });
    p.Step([&] {
      ShowResult(p.screen, place.pictureRow, place.pictureCol, v.results[i], v.failures[i]);
    });
  }
}

// From the timer-on step: the inputs, the formulas, the results and the hand-over.
Entry SolveConversion(Program& p, const Conversion& c, ConversionProblem& v) {
  p.Step([&] { p.TimerOn(); });
  AskInputs(p, c, v);
  if (c.intermediate != nullptr) c.intermediate(v, ScreenFormula(p));
  DrawSolutionsPanel(p);
  c.solve(v, ScreenFormula(p));
  ShowResults(p, c, v);
  return HandOver(p, c.problem, c.mainMenuReturn, Entry::kResultMenu4, 24);
}

// After the key prompt (or its help page), on a fresh run only: the fields open empty; hints
// replaced, banner and box, then solve.
Entry ConversionInput(Program& p, const Conversion& c, ConversionProblem& v) {
  ClearConversionTexts(v);
  ReplaceHints(p);
  ShowBanner(p, Cp437FromUtf8(c.banner));
  p.Step([&] { DrawBox(p.screen, 9, 31, 19, 55, 2, 10, 8, c.title); });
  return SolveConversion(p, c, v);
}

}  // namespace

Entry DeltaToWye(Program& p) {
  return ArrowScreen(p, kDeltaToWye);
}
Entry DeltaToWyeInput(Program& p, ConversionProblem& v) {
  return ConversionInput(p, kDeltaToWye, v);
}
Entry DeltaToWyeRepeat(Program& p, ConversionProblem& v) {
  return SolveConversion(p, kDeltaToWye, v);
}

Entry WyeToDelta(Program& p) {
  return ArrowScreen(p, kWyeToDelta);
}
Entry WyeToDeltaInput(Program& p, ConversionProblem& v) {
  return ConversionInput(p, kWyeToDelta, v);
}
Entry WyeToDeltaRepeat(Program& p, ConversionProblem& v) {
  return SolveConversion(p, kWyeToDelta, v);
}

}  // namespace orvex
