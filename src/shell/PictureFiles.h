#pragma once
// The picture files: two whole-screen images and the page library, read once at start. Each
// is looked up in the file service's places in order; the first copy of the right size and
// shape is used.

#include <span>
#include <string>

#include "core/Platform.h"
#include "shell/DataFiles.h"
#include "shell/Program.h"

namespace orvex {

inline constexpr std::size_t kImageBytes = 4000;
inline constexpr std::size_t kPageLibraryOffset = 3735;
inline constexpr std::size_t kPageLibraryBytes = 2 * kPageStoreCells;

// Reads the three files into the program's images and page library. A file without a usable
// copy is read from its first readable copy as far as that goes, zeros standing for the
// missing bytes (or is left all zeros): the program then runs without that picture.
void LoadPictures(Program& program);

// Empty when every picture file has a usable copy; otherwise a message for the user that
// names each file without one, says what is wrong with each copy where it looked, and how
// to get the files back.
std::string PictureFilesProblem(FileSource& files);

// The page library's start cells of the pictures.
namespace page {
inline constexpr int kTheveninEquivalent = 2;
inline constexpr int kNortonEquivalent = 195;
inline constexpr int kHelpMainMenu = 411;
inline constexpr int kHelpSuperposition = 1639;
inline constexpr int kHelpPolarity = 3075;
inline constexpr int kHelpMillman = 4520;
inline constexpr int kHelpBridge = 5671;
inline constexpr int kHelpConversions = 6795;
inline constexpr int kHelpDeltaToWye = 8117;
inline constexpr int kHelpWyeToDelta = 9164;
inline constexpr int kUnused = 10407;
inline constexpr int kTheveninNorton = 11253;
inline constexpr int kConversionsMenu = 11948;
inline constexpr int kDeltaWye = 12589;
inline constexpr int kBridge = 13317;
inline constexpr int kMillman = 14033;
inline constexpr int kSuperposition = 14884;
}  // namespace page

// A fixed place in the page library: where its stream starts and the rectangle it draws.
struct PageSlot {
  int start;
  int row1, col1, row2, col2;
  const char* name;
  bool used;
};
std::span<const PageSlot> PageSlots();
// Cells from the slot's start up to the next slot's start (the end of the library for the
// last): the room its stream has.
std::size_t PageSlotRoom(const PageSlot& slot);

}  // namespace orvex
