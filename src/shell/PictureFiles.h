#pragma once
// The picture files: two whole-screen images and the page library, read once at start.

#include <string>

#include "shell/Program.h"

namespace orvex {

inline constexpr const char* kMenuBackgroundFile = "SOLVE.BIN";
inline constexpr const char* kTitlePictureFile = "ORVEX.BIN";
inline constexpr const char* kPageLibraryFile = "ORVEX.PSL";
inline constexpr std::size_t kImageBytes = 4000;
inline constexpr std::size_t kPageLibraryOffset = 3735;
inline constexpr std::size_t kPageLibraryBytes = 2 * kPageStoreCells;

// Reads the three files into the program's images and page library. A missing or short
// file leaves zeros where its bytes are missing; nothing is reported.
void LoadPictures(Program& program);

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

}  // namespace orvex
