#include "quantities/Resistance.h"

#include "screen/Cp437.h"
#include "screen/NumberText.h"
#include "screen/Text.h"

namespace orvex {

// Placeholders until the resistance texts land.
void ShowResistance(Screen& screen, int row, int col, int fg, int bg, float value) {
  PrintAt(screen, row, col, fg, bg, NumberToText(value) + "Ω"_cp);
}

void ShowOhms(Screen& screen, int row, int col, int fg, int bg, float value) {
  ShowResistance(screen, row, col, fg, bg, value);
}

void EchoResistanceText(Screen& screen, std::string& text, int row, int col) {
  PrintAt(screen, row, col, 15, 0, text + "Ω  "_cp);
}

}  // namespace orvex
