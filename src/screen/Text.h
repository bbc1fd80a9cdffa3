#pragma once
// Writing on the screen: through the cursor in the current colours, or straight into the
// cells with an explicit attribute. Texts are code page 437 bytes.

#include <optional>
#include <string>
#include <string_view>

#include "screen/Screen.h"

namespace orvex {

// A text of `count` copies of `ch`, blanks unless told; none for a count below 1.
std::string Filled(int count, char ch = ' ');

// Sets the current colours: fg 0-31 (16-31 blink), bg 0-7; others are an illegal call.
void SetColours(Screen& screen, int fg, int bg);

// Moves the cursor; a row outside 1-25 or a column outside 1-80 is an illegal call.
void MoveCursor(Screen& screen, int row, int col);

// Shows or hides the cursor and sets its scan lines (0-7); an omitted part stays as it is.
void SetCursorShape(Screen& screen, std::optional<bool> visible,
                    std::optional<int> startLine = std::nullopt,
                    std::optional<int> stopLine = std::nullopt);

// Writes the text at the cursor in the current colours; the cursor ends after it. A text
// longer than the room left in the row starts on the next row (unless the cursor is in
// column 1) and a text longer than a row runs on over the following rows.
void PrintText(Screen& screen, std::string_view text);

// As PrintText, then the cursor goes to column 1 of the next row.
void PrintLine(Screen& screen, std::string_view text);

// Every cell becomes a blank in the current colours; the cursor goes to (1, 1).
void ClearScreen(Screen& screen);

// Sets the colours, moves to (row, col) and prints. Column 0 centres the text on the
// screen, column -c centres it on column c. Returns the column actually used.
int PrintAt(Screen& screen, int row, int col, int fg, int bg, std::string_view text);

// Stores the text into consecutive cells from (row, col) with the attribute byte; a text
// that passes column 80 goes on in column 1 of the next row. Cursor and colours stay.
void FastPrint(Screen& screen, std::string_view text, int row, int col, int attr);

}  // namespace orvex
