/*
 * Turns cell words into terminal text, with ANSI colour escapes and code page 437 converted to
 * UTF-8. PictureInAnsi walks a parsed picture's rectangle and can recolour its keep-out areas.
 * ScreenInAnsi runs the program headless on scripted keys and prints the whole screen. Both send
 * rows through RowInAnsi.
 */
#include "AnsiView.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/Colours.h"
#include "core/Cp437.h"
#include "core/KeyCodes.h"
#include "platform/Headless.h"
#include "shell/DataFiles.h"
#include "shell/Flow.h"
#include "shell/PictureFiles.h"
#include "solvers/Screens.h"

namespace orvex {
namespace {

// The ANSI colour number of each PC colour 0-7.
constexpr int kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The escape sequence that selects the colours of an attribute byte.
std::string ColoursInAnsi(int attr) {
  int fg = ForegroundOf(attr);
  int bg = BackgroundOf(attr);
  // The leading 0 clears blink left over from the previous colours.
  std::string text = "\x1b[0;";
  // PC colour numbers swap red and blue against ANSI, hence kAnsiOf. Bright foregrounds 8-15 use
  // codes 90-97, so 14 gives 90 + kAnsiOf[6] = 93.
  text += std::to_string(fg < 8 ? 30 + kAnsiOf[fg] : 90 + kAnsiOf[fg - 8]);
  text += ";" + std::to_string(40 + kAnsiOf[bg]);
  if (Blinks(attr)) text += ";5";
  return text + "m";
}

// One row of cells; colours are only sent where they change.
std::string RowInAnsi(const std::vector<CellWord>& cells) {
  std::string text;
  // -1 matches no attribute, so the first cell always sends its colours.
  int current = -1;
  for (CellWord cell : cells) {
    if (CellAttr(cell) != current) text += ColoursInAnsi(current = CellAttr(cell));
    text += EncodeUtf8(Cp437ToUnicode(static_cast<unsigned char>(CellChar(cell))));
  }
  return text + "\x1b[0m\n";
}

CellWord Marked(const ArtPicture& picture, int row, int col) {
  CellWord cell = picture.At(row, col);
  auto listed = [&](const std::vector<ArtArea>& areas) {
    for (const auto& area : areas) {
      if (area.Contains(row, col)) return true;
    }
    return false;
  };
  // Draw-over is checked first, so a cell in both lists shows as drawn over.
  if (listed(picture.drawOver)) return MakeCell(CellChar(cell), AttributeOf(kWhite, kMagenta));
  if (!listed(picture.keepOut)) return cell;
  bool blank = CellChar(cell) == ' ' || CellChar(cell) == 0;
  return blank ? MakeCell(0xB0, AttributeOf(kRed, kBlack))
               : MakeCell(0xDB, AttributeOf(kLightRed, kBlack));
}

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void TypeKeys(ScriptedKeyboard& keyboard, const std::string& keys) {
  const std::pair<const char*, std::string> named[] = {{"{F1}", ExtendedKey(key::kF1)},
                                                       {"{Enter}", ByteKey(key::kEnter)},
                                                       {"{Esc}", ByteKey(key::kEsc)},
                                                       {"\\r", "\r"}};
  // Named keys are tried first at each position, so "{Enter}" becomes one key press. A backslash
  // followed by r in `keys` is pressed as a carriage return.
  for (std::size_t i = 0; i < keys.size();) {
    bool found = false;
    for (const auto& [name, key] : named) {
      if (keys.compare(i, std::string(name).size(), name) == 0) {
        keyboard.Press(key);
        i += std::string(name).size();
        found = true;
        break;
      }
    }
    if (!found) keyboard.Press(std::string(1, keys[i++]));
  }
}

}  // namespace

std::string PictureInAnsi(const ArtPicture& picture, bool keepOut) {
  std::string text;
  for (int row = picture.row1; row <= picture.row2; ++row) {
    std::vector<CellWord> cells;
    for (int col = picture.col1; col <= picture.col2; ++col) {
      cells.push_back(keepOut ? Marked(picture, row, col) : picture.At(row, col));
    }
    text += RowInAnsi(cells);
  }
  return text;
}

std::string ScreenInAnsi(const std::string& dataFolder, const std::string& keys) {
  HeadlessMachine machine;
  for (const char* name :
       {datafile::kMenuBackground, datafile::kTitlePicture, datafile::kPageLibrary}) {
    machine.files.files[name] = ReadAll(std::filesystem::path(dataFolder) / name);
  }
  TypeKeys(machine.keyboard, keys);
  Program program(machine.platform());
  // ScriptEnded ends the run once the keys are used up. The screen is then read as the program
  // left it, and the collected problems are dropped.
  try {
    Problems problems;
    RunProgram(program, problems);
  } catch (const ScriptEnded&) {
  }
  std::string text;
  for (int row = 1; row <= kRows; ++row) {
    std::vector<CellWord> cells;
    for (int col = 1; col <= kCols; ++col) cells.push_back(program.screen.At(row, col));
    text += RowInAnsi(cells);
  }
  return text;
}

}  // namespace orvex
