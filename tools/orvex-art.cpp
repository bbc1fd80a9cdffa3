// orvex-art: compiles the picture sources of art/ into the program's three data files,
// and shows a picture or a screen of the headless program in colour in the terminal.
//
//   orvex-art <art folder> <output folder>      compile, print the budget report
//   orvex-art --preview <file.art> [--keep-out] show a picture (and its keep-out cells)
//   orvex-art --screen <data folder> <keys>     run the program headless with the keys
//                                               typed, show the screen where they run out

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "AnsiView.h"
#include "shell/DataFiles.h"
#include "tools/ArtCompiler.h"

namespace fs = std::filesystem;
using namespace orvex;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ArtError(path.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw ArtError(path.string() + ": cannot be written");
}

int Compile(const fs::path& artFolder, const fs::path& outFolder) {
  std::vector<fs::path> sources;
  for (const auto& entry : fs::directory_iterator(artFolder)) {
    if (entry.path().extension() == ".art") sources.push_back(entry.path());
  }
  std::sort(sources.begin(), sources.end());
  std::vector<ArtPicture> pictures;
  for (const auto& path : sources) {
    pictures.push_back(ParseArt(ReadFile(path), path.filename().string()));
  }
  CompiledArt compiled = CompileArt(pictures);
  std::cout << BudgetReport(compiled.report);
  if (!compiled.refusals.empty()) {
    std::cerr << "orvex-art: the pictures are refused:\n";
    for (const auto& refusal : compiled.refusals) std::cerr << "  " << refusal << "\n";
    return 1;
  }
  WriteFile(outFolder / datafile::kMenuBackground, compiled.menuBackground);
  WriteFile(outFolder / datafile::kTitlePicture, compiled.titlePicture);
  WriteFile(outFolder / datafile::kPageLibrary, compiled.pageLibrary);
  return 0;
}

int Preview(const fs::path& source, bool keepOut) {
  ArtPicture picture = ParseArt(ReadFile(source), source.filename().string());
  std::cout << PictureInAnsi(picture, keepOut);
  auto violations = KeepOutViolations(picture);
  for (const auto& violation : violations)
    std::cout << "keep-out cell drawn on: " << violation << "\n";
  return violations.empty() ? 0 : 1;
}

int Usage() {
  std::cerr << "usage: orvex-art <art folder> <output folder>\n"
               "       orvex-art --preview <picture.art> [--keep-out]\n"
               "       orvex-art --screen <data folder> <keys>   ({F1} {Enter} {Esc}, \\r)\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() >= 2 && args[0] == "--preview") {
      return Preview(args[1], args.size() > 2 && args[2] == "--keep-out");
    }
    if (args.size() == 3 && args[0] == "--screen") {
      std::cout << ScreenInAnsi(args[1], args[2]);
      return 0;
    }
    if (args.size() == 2) return Compile(args[0], args[1]);
    return Usage();
  } catch (const ArtError& error) {
    std::cerr << "orvex-art: " << error.what() << "\n";
    return 1;
  }
}
