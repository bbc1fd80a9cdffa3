#include "effects/Transitions.h"

namespace orvex {

// Placeholder until the transition patterns land: the image appears at once.
void DazzleInit(Console& console) {
  console.lastTickSeen = 0;
}

void Dazzle(Console& console, int mode, int, std::span<const CellWord> image) {
  if (mode < 0 || mode > 8) return;
  for (int k = 0; k < kCells && k < static_cast<int>(image.size()); ++k) {
    console.screen.Store(k, image[static_cast<std::size_t>(k)]);
  }
}

void DazzleSplit(Console& console, int, std::span<const CellWord> image) {
  Dazzle(console, 0, 0, image);
}

void TickPause(Console&, int) {}

}  // namespace orvex
