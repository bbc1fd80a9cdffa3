/*
 * Holds the steps the problem screens share, each screen output wrapped in Program::Step. A
 * problem screen uses them in order: PictureStage and KeyPrompt branch to help or data entry.
 * ReplaceHints, ShowBanner and the field and echo helpers then fill the data-entry stage.
 * ScreenFormula lets a solver route its formula lines through Program::Formula. HandOver records
 * the problem and saves the screen before the result menu is entered.
 */
#include "solvers/Stages.h"

#include <string>

#include "core/Cp437.h"
#include "core/KeyCodes.h"
#include "problems/Limits.h"
#include "quantities/Resistance.h"
#include "quantities/ValueEntry.h"
#include "quantities/VoltageCurrent.h"
#include "screen/Text.h"
#include "shell/Help.h"
#include "shell/MainMenu.h"

namespace orvex {

FormulaStep ScreenFormula(Program& p) {
  // The lambda captures the program by reference, so the returned step must not outlive it. Each
  // call forwards the target and the line to Program::Formula.
  return [&p](float& target, const FormulaLine& line) { p.Formula(target, line); };
}

void ShowBanner(Program& p, const std::string& banner) {
  p.Step([&] { PrintAt(p.screen, 21, 3, kBlack, p.scheme.bannerColour, banner); });
}

void ClearEchoSlot(Screen& screen, int row, int col) {
  PrintAt(screen, row, col, 7, 0, std::string(kEchoSlot, ' '));
}

void EchoSourceMagnitude(Screen& screen, int row, int col, const std::string& typed) {
  // Skips leading blanks and signs: "-12" and " +5" echo as "12" and "5". A text made only of
  // blanks and signs gives npos and echoes an empty magnitude.
  const auto digits = typed.find_first_not_of(" +-");
  const std::string magnitude = digits == std::string::npos ? "" : typed.substr(digits);
  ClearEchoSlot(screen, row, col);
  PrintAt(screen, row, col, 15, 0, SourceEchoText(magnitude) + "  ");
}

void ShowPolarityMarks(Screen& screen, int upperRow, int lowerRow, int col, int fg, bool negative) {
  PrintAt(screen, upperRow, col, fg, 0, negative ? "-" : "+");
  PrintAt(screen, lowerRow, col, fg, 0, negative ? "+" : "-");
}

Entry PictureStage(Program& p, const std::function<void()>& transition, int pageStart, Entry help,
                   Entry dataEntry) {
  p.Step(transition);
  p.Step([&] { DrawPicture(p.screen, 1, 1, kRows, kCols, p.Page(pageStart)); });
  return KeyPrompt(p, help, dataEntry);
}

Entry KeyPrompt(Program& p, Entry help, Entry dataEntry) {
  p.Step([&] {
    ShowHelpHint(p.screen);
    ShowContinueHint(p.screen);
  });
  int code = 0;
  p.Step([&] { code = ReadKeyCode(p); });
  // Any key other than F1 leads to data entry, with no wrong-key tune. Only the help branch saves
  // the screen, rows 1 to kMessageRow - 1.
  if (code != key::kF1) return dataEntry;
  p.Step([&] { SaveRect(p.screen, p.saveBuffer, 1, 1, kMessageRow - 1, kCols); });
  return help;
}

void EnterSourceUpToLimit(Program& p, std::string& text, int row, int col, float& value) {
  int width = Prefilled(kValueFieldWidth);
  do {
    p.Step([&] { EnterSourceValue(p.console, text, row, col, width, 15, 0, value); });
    // From the second pass on, the width is positive, so the field opens empty instead of
    // pre-filled (4 rather than -4). Only the upper limit is tested, so a negative value ends the
    // loop.
    width = kValueFieldWidth;
  } while (value > kMaxSourceVolts);
}

void ReplaceHints(Program& p) {
  // Built once. Its 28 cells start at column 28 of the hint row.
  static const std::string kDoubleLine = std::string(28, '\xCD');  // ═
  p.Step([&] {
    PrintAt(p.screen, kHintRow, 28, 4, 0, kDoubleLine);
    PrintAt(p.screen, kMessageRow, 26, 7, 0, Filled(29));
  });
}

void ShowCurrentInSlot(Screen& screen, int row, int col, int fg, int slotWidth, float amperes) {
  PrintAt(screen, row, col, fg, 0, Filled(slotWidth));
  ShowCurrent(screen, row, col, fg, 0, amperes, slotWidth);
}

void ShowResistanceInSlot(Screen& screen, int row, int col, int fg, float ohms) {
  PrintAt(screen, row, col, fg, 0, std::string(kResistanceTextWidth, ' '));
  ShowResistance(screen, row, col, fg, 0, ohms);
}

Entry HandOver(Program& p, Problem problem, Entry mainMenuReturn, Entry resultMenu,
               int lastSavedRow) {
  p.Step([&] { p.problem = problem; });
  // Conversion screens pass 24 here and leave the last row out of the saved rectangle. The other
  // problem screens use the default, kRows.
  p.Step([&] { SaveRect(p.screen, p.saveBuffer, 1, 1, lastSavedRow, kCols); });
  p.Step([&] { p.TimerOn(); });
  p.Step([&] { p.mainMenuReturn = mainMenuReturn; });
  return resultMenu;
}

}  // namespace orvex
