#pragma once
// The stages the problem screens share: the picture stage with its help branch, the start
// of data entry, and the hand-over to the result menu.

#include <functional>
#include <string>

#include "problems/Formula.h"
#include "shell/Flow.h"

namespace orvex {

// Runs each formula line of a problem as one formula step of the program's error trap.
FormulaStep ScreenFormula(Program& program);

// Transition, whole-screen picture from the page library, then KeyPrompt.
Entry PictureStage(Program& program, const std::function<void()>& transition, int pageStart,
                   Entry help, Entry dataEntry);

// The help hint on row 24 and the key prompt on row 25, then one key: F1 (or ";") saves
// rows 1-24 and goes to `help`; any other key goes to `dataEntry`.
Entry KeyPrompt(Program& program, Entry help, Entry dataEntry);

// The positions of every value field on the problem screens.
inline constexpr int kValueFieldWidth = 4;

// The width that opens a field of `width` positions showing the problem's text from its last
// run: Enter keeps it, Esc clears it. A repeat keeps the texts; a fresh run has cleared them,
// so its fields open empty.
constexpr int Prefilled(int width) {
  return -width;
}

// Asks for a source value in a value field at (row, col) until it is at most kMaxSourceVolts:
// the first time pre-filled with the previous entry, after a value above the limit empty again.
void EnterSourceUpToLimit(Program& program, std::string& text, int row, int col, float& value);

// The first step of data entry: a red double line over the help hint on row 24 and the
// key prompt on row 25 wiped.
void ReplaceHints(Program& program);

// Shows the current at (row, col) within `slotWidth` cells, blanked first: a repeat's
// shorter text must not stand beside the tail of the previous one (" 5mA" over " 2.181mA"
// would read " 5mA81mA").
void ShowCurrentInSlot(Screen& screen, int row, int col, int fg, int slotWidth, float amperes);

// The same for a resistance in its nine-cell slot (a value below 1 would otherwise keep the
// previous text's first three columns: "  30.500Ω").
void ShowResistanceInSlot(Screen& screen, int row, int col, int fg, float ohms);

// The cells a typed value's echo takes in a picture: four typed characters, the unit and two
// blanks.
inline constexpr int kEchoSlot = 7;

// The formula banner on row 21 from column 3, black on the colour scheme's banner colour,
// as one step.
void ShowBanner(Program& program, const std::string& banner);

// Gives a picture's value slot at (row, col) back its blank cells in the picture's colours
// (7 on 0), so a repeat's shorter echo leaves nothing of the longer one before it.
void ClearEchoSlot(Screen& screen, int row, int col);

// The typed source value without its sign, as SourceEchoText writes it, and two blanks, in
// its cleared slot: the polarity marks beside it carry the sign.
void EchoSourceMagnitude(Screen& screen, int row, int col, const std::string& typed);

// A polarity pair in the colours fg on 0: "+" at upperRow over "-" at lowerRow, or the other
// way round when `negative`.
void ShowPolarityMarks(Screen& screen, int upperRow, int lowerRow, int col, int fg, bool negative);

// Sets the problem the result menu repeats, saves rows 1 to `lastSavedRow` of the screen,
// switches the timer on, sets the main menu the result menu's "M" returns to and returns the
// result menu to enter.
Entry HandOver(Program& program, Problem problem, Entry mainMenuReturn, Entry resultMenu,
               int lastSavedRow = kRows);

}  // namespace orvex
