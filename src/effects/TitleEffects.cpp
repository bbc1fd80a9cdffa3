#include "effects/TitleEffects.h"

#include "screen/Text.h"

namespace orvex {

// Placeholders until the title effects land: the final state is drawn at once.
void ExplodeWindow(Screen&, int, int, int, int, std::string_view, int, int, int, int, int) {}

void SpreadText(Console& console, int row, int centre, int fg, int bg, std::string_view left,
                std::string_view right, int, int, int) {
  PrintAt(console.screen, row, centre - static_cast<int>(left.size()) + 1, fg, bg, left);
  PrintText(console.screen, right);
}

}  // namespace orvex
