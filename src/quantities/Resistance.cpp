/*
 * Puts resistances on screen: ResistanceEchoText normalises a typed entry, and EchoResistanceText
 * prints that echo and writes it back into the caller's text.
 */
#include "quantities/Resistance.h"

#include <algorithm>

#include "core/Cp437.h"
#include "screen/Text.h"

namespace orvex {

void ShowResistance(Screen& screen, int row, int col, int fg, int bg, float ohms, int width) {
  PrintAt(screen, row, col, fg, bg, ResistanceText(ohms, width));
}

std::string ResistanceEchoText(std::string_view typed) {
  std::string text(typed);
  std::erase(text, ' ');
  std::size_t mega = text.find('m');
  if (mega != std::string::npos) text = text.substr(0, mega) + "M";
  return text + "Ω"_cp;
}

void EchoResistanceText(Screen& screen, std::string& text, int row, int col) {
  std::string echo = ResistanceEchoText(text);
  // Removing one byte strips the Ω, which is a single code page 437 byte.
  text = echo.substr(0, echo.size() - 1);
  PrintAt(screen, row, col, 15, 0, echo + "  ");
}

}  // namespace orvex
