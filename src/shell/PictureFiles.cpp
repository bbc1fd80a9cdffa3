#include "shell/PictureFiles.h"

namespace orvex {
namespace {

// Little-endian cell words from `bytes` into `cells` from index `first` on; an odd last
// byte fills the low half of its word.
void StoreWords(const std::vector<std::uint8_t>& bytes, std::vector<CellWord>& cells,
                std::size_t first) {
  for (std::size_t i = 0; i < bytes.size() && first + i / 2 < cells.size(); ++i) {
    CellWord& word = cells[first + i / 2];
    if (i % 2 == 0) {
      word = static_cast<CellWord>((word & 0xFF00) | bytes[i]);
    } else {
      word = static_cast<CellWord>((word & 0x00FF) | (bytes[i] << 8));
    }
  }
}

}  // namespace

void LoadPictures(Program& program) {
  FileSource& files = program.console.platform.files;
  StoreWords(files.Read(kMenuBackgroundFile, 0, kImageBytes), program.menuBackground, 0);
  StoreWords(files.Read(kTitlePictureFile, 0, kImageBytes), program.titlePicture, 0);
  StoreWords(files.Read(kPageLibraryFile, kPageLibraryOffset, kPageLibraryBytes), program.pageStore,
             1);
}

}  // namespace orvex
