#pragma once
// The project's own picture sources, compiled in the test process.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Headless.h"
#include "shell/PictureFiles.h"
#include "tools/ArtCompiler.h"

namespace orvex::testing {

inline std::vector<ArtPicture> ProjectPictures() {
  std::vector<ArtPicture> pictures;
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(ORVEX_SOURCE_DIR "/art")) {
    if (entry.path().extension() == ".art") paths.push_back(entry.path());
  }
  std::sort(paths.begin(), paths.end());
  for (const auto& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    pictures.push_back(ParseArt(text.str(), path.filename().string()));
  }
  return pictures;
}

// The source of the picture that starts at a page-library cell (or of an image file).
inline ArtPicture ProjectPicture(const std::string& file, int start = 0) {
  for (auto& picture : ProjectPictures()) {
    if (picture.file == file && picture.start == start) return picture;
  }
  return {};
}

// Puts the three compiled files into a headless machine.
inline void InstallProjectFiles(MemoryFiles& files) {
  CompiledArt compiled = CompileArt(ProjectPictures());
  files.files[datafile::kMenuBackground] = compiled.menuBackground;
  files.files[datafile::kTitlePicture] = compiled.titlePicture;
  files.files[datafile::kPageLibrary] = compiled.pageLibrary;
}

}  // namespace orvex::testing
