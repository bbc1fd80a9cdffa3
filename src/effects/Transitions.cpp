#include "effects/Transitions.h"

namespace orvex {
namespace {

// One pattern of Dazzle: pass p copies cells p, p + step, p + 2 step, ... below 2000, and
// is followed by a pause when 2p + 1 is divisible by pauseDivisor.
struct Pattern {
  int passes;
  int step;
  int pauseDivisor;
};

// Modes 1-8.
constexpr Pattern kPatterns[] = {
    {21, 19, 1},        // diagonal dots
    {10, 10, 1},        // every tenth column
    {20, 20, 1},        // every twentieth column
    {60, 59, 3},        // diagonal dots
    {41, 41, 3},        // diagonal dots
    {80, 80, 3},        // one whole column per pass
    {160, 160, 7},      // one column on every second row per pass
    {1040, 1040, 199},  // two cells per pass: the upper and the lower half
};

// Cell 239, 718, 1197 and 1676 of the cell-by-cell pass are followed by a pause.
constexpr int kSinglePassDivisor = 479;

// Copies image cell k into the screen; cells outside the screen or the image are skipped.
void CopyCell(Screen& screen, std::span<const CellWord> image, int k) {
  if (k < 0 || k >= kCells || k >= static_cast<int>(image.size())) return;
  screen.Store(k, image[static_cast<std::size_t>(k)]);
}

void CopyPass(Screen& screen, std::span<const CellWord> image, int first, int step) {
  for (int k = first; k < kCells; k += step) CopyCell(screen, image, k);
}

void CellByCell(Console& console, bool backwards, std::span<const CellWord> image) {
  TickPauses pauses(console);
  for (int i = 0; i < kCells; ++i) {
    int k = backwards ? kCells - 1 - i : i;
    CopyCell(console.screen, image, k);
    if ((2 * k + 1) % kSinglePassDivisor == 0) pauses.Pause(1);
  }
  pauses.Pause(1);
}

void Passes(Console& console, const Pattern& pattern, bool forwards,
            std::span<const CellWord> image) {
  TickPauses pauses(console);
  for (int i = 0; i < pattern.passes; ++i) {
    int p = forwards ? i : pattern.passes - 1 - i;
    CopyPass(console.screen, image, p, pattern.step);
    if ((2 * p + 1) % pattern.pauseDivisor == 0) pauses.Pause(1);
  }
}

// Column pairs from column 41 outwards. In the last pass column 81 of a row is column 1 of
// the next one; the bottom row has no next row, so its step is left out of that pass.
void SplitOutwards(Console& console, std::span<const CellWord> image) {
  TickPauses pauses(console);
  for (int k = 0; k <= 40; ++k) {
    for (int row = 1; row <= kRows; ++row) {
      if (k == 40 && row == kRows) continue;
      CopyCell(console.screen, image, CellIndex(row, 41 + k));
      CopyCell(console.screen, image, CellIndex(row, 41 - k));
    }
    if (k % 3 != 1) pauses.Pause(1);
  }
}

// Column pairs from both edges inwards, bottom row first. In the first pass column 0 of a
// row is column 80 of the row above; above the top row there is none (CopyCell skips it).
void SplitInwards(Console& console, std::span<const CellWord> image) {
  TickPauses pauses(console);
  for (int k = 0; k <= 40; ++k) {
    for (int row = kRows; row >= 1; --row) {
      CopyCell(console.screen, image, CellIndex(row, 80 - k));
      CopyCell(console.screen, image, CellIndex(row, k));
    }
    if (k % 3 != 0) pauses.Pause(1);
  }
}

}  // namespace

void Dazzle(Console& console, int mode, int direction, std::span<const CellWord> image) {
  bool odd = direction % 2 != 0;
  if (mode == 0) {
    CellByCell(console, odd, image);
  } else if (mode >= 1 && mode <= 8) {
    Passes(console, kPatterns[mode - 1], odd, image);
  }
}

void DazzleSplit(Console& console, int mode, std::span<const CellWord> image) {
  if (mode % 2 == 0) {
    SplitOutwards(console, image);
  } else {
    SplitInwards(console, image);
  }
}

TickPauses::TickPauses(Console& console)
    : console_(console), start_(console.platform.clock.Now()) {}

void TickPauses::Pause(int n) {
  if (n <= 0) return;
  ticks_ += n;
  // The screen reaches the display at every pause, so the pattern is seen building up.
  console_.Present();
  console_.SleepUntil(start_ + Clock::TickTime(ticks_));
}

}  // namespace orvex
