/*
 * Writes the marker with MarkerText's trailing blanks, which overwrite whatever the slot held
 * before.
 */
#include "quantities/FailureMarker.h"

#include "screen/Text.h"

namespace orvex {

void ShowMarker(Screen& screen, int row, int col, int fg, int bg, int width,
                std::string_view marker) {
  PrintAt(screen, row, col, fg, bg, MarkerText(marker, width));
}

}  // namespace orvex
