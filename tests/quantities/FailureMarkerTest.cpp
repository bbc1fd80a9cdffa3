/*
 * Checks ShowMarker, which writes a marker word into a slot of the screen in the given colours.
 * The word is padded with blanks across the whole slot and cells past the slot keep their colours;
 * a word wider than its slot throws and leaves the slot blank.
 */
#include <gtest/gtest.h>

#include "core/RuntimeError.h"
#include "quantities/FailureMarker.h"
#include "screen/Text.h"

namespace orvex {
namespace {

TEST(ShowMarker, ClearsTheSlotInItsColoursAndWritesTheWord) {
  Screen screen;
  FastPrint(screen, std::string(80, 'x'), 5, 1, 7);
  ShowMarker(screen, 5, 10, 12, 1, 8, kOpenMarker);
  EXPECT_EQ(screen.TextAt(5, 9, 10), "xopen    x");
  for (int col = 10; col < 18; ++col) EXPECT_EQ(CellAttr(screen.At(5, col)), AttributeOf(12, 1));
  EXPECT_EQ(CellAttr(screen.At(5, 18)), 7);
}

TEST(ShowMarker, AMarkerWiderThanItsSlotIsAnIllegalCall) {
  Screen screen;
  EXPECT_THROW(ShowMarker(screen, 5, 10, 12, 0, 4, kShortMarker), RuntimeError);
  EXPECT_EQ(screen.TextAt(5, 10, 5), "     ");
}

}  // namespace
}  // namespace orvex
