#include "tools/ArtCompiler.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

#include "core/Cp437.h"
#include "screen/Buffers.h"
#include "screen/PictureCodec.h"
#include "screen/Screen.h"
#include "shell/DataFiles.h"
#include "shell/PictureFiles.h"

namespace orvex {
namespace {

constexpr std::string_view kLibraryIdentification =
    "ORVEX picture library\r\n"
    "Sixteen run-length-coded pictures; cell k of the library lies at byte 3733 + 2k.\r\n"
    "Made by orvex-art from the picture sources; do not edit.\r\n\x1A";

std::string Trim(std::string_view text) {
  auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// Reads picture sources line by line and reports faults with the line they are on.
class ArtParser {
 public:
  ArtParser(std::string_view text, const std::string& source)
      : lines_(SplitLines(text)), source_(source) {
    picture_.source = source;
  }

  ArtPicture Parse() {
    ParseHeader();
    if (picture_.file.empty()) Fail("no \"file:\" line");
    auto characters = Block("colours:");
    Expect(next_ < lines_.size(), "no \"colours:\" block after the characters");
    ++next_;
    auto colours = Block("");
    picture_.cells.assign(static_cast<std::size_t>(picture_.Width() * picture_.Height()), 0);
    FillCharacters(characters);
    FillColours(colours);
    return picture_;
  }

 private:
  [[noreturn]] void Fail(const std::string& problem) const {
    throw ArtError(source_ + ":" + std::to_string(line_) + ": " + problem);
  }
  void Expect(bool condition, const std::string& problem) const {
    if (!condition) Fail(problem);
  }

  int Number(std::string_view text) const {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    Expect(error == std::errc() && end == text.data() + text.size(),
           "\"" + std::string(text) + "\" is not a number");
    return value;
  }

  // "7" or "4-10".
  std::pair<int, int> Range(std::string_view text) const {
    auto dash = text.find('-');
    if (dash == std::string_view::npos) {
      int value = Number(text);
      return {value, value};
    }
    auto range = std::pair{Number(text.substr(0, dash)), Number(text.substr(dash + 1))};
    Expect(range.first <= range.second, "the range " + std::string(text) + " runs backwards");
    return range;
  }

  void ParseHeader() {
    for (; next_ < lines_.size(); ++next_) {
      line_ = static_cast<int>(next_) + 1;
      std::string line = Trim(lines_[next_]);
      if (line.empty() || line[0] == '#') continue;
      if (line == "characters:") {
        ++next_;
        return;
      }
      auto colon = line.find(':');
      Expect(colon != std::string::npos, "expected \"key: value\" or \"characters:\"");
      Setting(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
    Fail("no \"characters:\" block");
  }

  void Setting(const std::string& key, const std::string& value) {
    std::istringstream words(value);
    std::string first, second, rest;
    words >> first >> second;
    std::getline(words, rest);
    if (key == "picture") {
      picture_.title = value;
    } else if (key == "file") {
      Expect(value == datafile::kMenuBackground || value == datafile::kTitlePicture ||
                 value == datafile::kPageLibrary,
             "unknown file \"" + value + "\"");
      picture_.file = value;
    } else if (key == "start") {
      picture_.start = Number(value);
    } else if (key == "rows") {
      std::tie(picture_.row1, picture_.row2) = Range(value);
      Expect(picture_.row1 >= 1 && picture_.row2 <= kRows, "rows must lie within 1-25");
    } else if (key == "columns") {
      std::tie(picture_.col1, picture_.col2) = Range(value);
      Expect(picture_.col1 >= 1 && picture_.col2 <= kCols, "columns must lie within 1-80");
    } else if (key == "colour") {
      Colour(value);
    } else if (key == "keep-out" || key == "draw-over") {
      Expect(!first.empty() && !second.empty(), key + " needs rows and columns");
      ArtArea area;
      std::tie(area.row1, area.row2) = Range(first);
      std::tie(area.col1, area.col2) = Range(second);
      area.note = Trim(rest);
      (key == "keep-out" ? picture_.keepOut : picture_.drawOver).push_back(area);
    } else {
      Fail("unknown key \"" + key + "\"");
    }
  }

  // "y 14 on 0": a letter of the colour layer and its foreground on background.
  void Colour(const std::string& value) {
    std::istringstream words(value);
    std::string letter, fg, on, bg;
    words >> letter >> fg >> on >> bg;
    Expect(letter.size() == 1 && on == "on", "expected \"colour: <letter> <fg> on <bg>\"");
    int foreground = Number(fg);
    int background = Number(bg);
    Expect(foreground >= 0 && foreground <= kLastForeground && background >= 0 &&
               background <= kLastBackground,
           "foreground 0-31 (16-31 blink) and background 0-7");
    Expect(!palette_.contains(letter[0]), "colour letter " + letter + " given twice");
    palette_[letter[0]] = AttributeOf(foreground, background);
  }

  // The lines up to `end` (a line equal to it) or to the end of the text.
  std::vector<std::pair<int, std::string>> Block(const std::string& end) {
    std::vector<std::pair<int, std::string>> block;
    for (; next_ < lines_.size() && (end.empty() || lines_[next_] != end); ++next_) {
      block.emplace_back(static_cast<int>(next_) + 1, lines_[next_]);
    }
    line_ = static_cast<int>(next_);
    Expect(static_cast<int>(block.size()) == picture_.Height(),
           "the block has " + std::to_string(block.size()) + " lines, the rectangle " +
               std::to_string(picture_.Height()) + " rows");
    return block;
  }

  CellWord& Cell(int row, int col) {
    return picture_.cells[static_cast<std::size_t>(row * picture_.Width() + col)];
  }

  void FillCharacters(const std::vector<std::pair<int, std::string>>& block) {
    for (int row = 0; row < picture_.Height(); ++row) {
      line_ = block[static_cast<std::size_t>(row)].first;
      std::u32string glyphs = DecodeUtf8(block[static_cast<std::size_t>(row)].second);
      Expect(static_cast<int>(glyphs.size()) <= picture_.Width(),
             "the row is " + std::to_string(glyphs.size()) + " cells wide, the rectangle " +
                 std::to_string(picture_.Width()));
      for (int col = 0; col < picture_.Width(); ++col) {
        char32_t glyph =
            col < static_cast<int>(glyphs.size()) ? glyphs[static_cast<std::size_t>(col)] : U' ';
        int code = UnicodeToCp437(glyph);
        Expect(code >= 0 && glyph != U'\t',
               "column " + std::to_string(col + 1) + " holds a character code page 437 lacks");
        Cell(row, col) = MakeCell(code, 0);
      }
    }
  }

  // A colour line shorter than the rectangle repeats its last letter; a line that is a
  // single " repeats the line above.
  void FillColours(const std::vector<std::pair<int, std::string>>& block) {
    std::string above;
    for (int row = 0; row < picture_.Height(); ++row) {
      line_ = block[static_cast<std::size_t>(row)].first;
      std::string letters = block[static_cast<std::size_t>(row)].second;
      if (letters == "\"") {
        Expect(!above.empty(), "nothing above to repeat");
        letters = above;
      }
      Expect(!letters.empty(), "an empty colour line (write \" to repeat the line above)");
      Expect(static_cast<int>(letters.size()) <= picture_.Width(),
             "the colour line is wider than the rectangle");
      for (int col = 0; col < picture_.Width(); ++col) {
        char letter =
            letters[std::min<std::size_t>(static_cast<std::size_t>(col), letters.size() - 1)];
        auto found = palette_.find(letter);
        Expect(found != palette_.end(),
               std::string("colour letter '") + letter + "' is not declared");
        Cell(row, col) = MakeCell(CellChar(Cell(row, col)), found->second);
      }
      above = letters;
    }
  }

  std::vector<std::string> lines_;
  std::string source_;
  ArtPicture picture_;
  std::map<char, int> palette_;
  std::size_t next_ = 0;
  int line_ = 0;
};

bool IsBlank(CellWord cell) {
  return CellChar(cell) == ' ' || CellChar(cell) == 0;
}

const PageSlot* SlotAt(int start) {
  for (const auto& slot : PageSlots()) {
    if (slot.start == start) return &slot;
  }
  return nullptr;
}

std::vector<std::uint8_t> ImageBytes(const ArtPicture& picture) {
  std::vector<std::uint8_t> bytes;
  for (CellWord cell : picture.cells) {
    bytes.push_back(static_cast<std::uint8_t>(CellChar(cell)));
    bytes.push_back(static_cast<std::uint8_t>(CellAttr(cell)));
  }
  return bytes;
}

// Draws the stream as the program does and compares it with the source.
bool DrawsItsSource(const ArtPicture& picture, std::span<const CellWord> stream) {
  Screen screen;
  DrawPicture(screen, picture.row1, picture.col1, picture.row2, picture.col2, stream);
  for (int row = picture.row1; row <= picture.row2; ++row) {
    for (int col = picture.col1; col <= picture.col2; ++col) {
      if (screen.At(row, col) != picture.At(row, col)) return false;
    }
  }
  return true;
}

void Refuse(std::vector<std::string>& refusals, const ArtPicture& picture,
            const std::string& problem) {
  refusals.push_back(picture.source + ": " + problem);
}

std::vector<std::uint8_t> LibraryBytes(const std::map<int, EncodedPicture>& pages) {
  std::vector<std::uint8_t> bytes(kPageLibraryOffset + kPageLibraryBytes, 0);
  std::copy(kLibraryIdentification.begin(), kLibraryIdentification.end(), bytes.begin());
  for (const auto& [start, page] : pages) {
    for (std::size_t k = 0; k < page.stream.size(); ++k) {
      std::size_t at = kPageLibraryOffset - 2 + 2 * (static_cast<std::size_t>(start) + k);
      bytes[at] = static_cast<std::uint8_t>(page.stream[k] & 0xFF);
      bytes[at + 1] = static_cast<std::uint8_t>(page.stream[k] >> 8);
    }
  }
  return bytes;
}

}  // namespace

ArtPicture ParseArt(std::string_view text, const std::string& source) {
  return ArtParser(text, source).Parse();
}

std::vector<std::string> KeepOutViolations(const ArtPicture& picture) {
  std::vector<std::string> violations;
  for (const auto& area : picture.keepOut) {
    for (int row = std::max(area.row1, picture.row1); row <= std::min(area.row2, picture.row2);
         ++row) {
      for (int col = std::max(area.col1, picture.col1); col <= std::min(area.col2, picture.col2);
           ++col) {
        bool exempt = std::any_of(picture.drawOver.begin(), picture.drawOver.end(),
                                  [&](const ArtArea& over) { return over.Contains(row, col); });
        CellWord cell = picture.At(row, col);
        if (exempt || IsBlank(cell)) continue;
        violations.push_back(
            "row " + std::to_string(row) + ", column " + std::to_string(col) + " (" + area.note +
            ") holds \"" + EncodeUtf8(Cp437ToUnicode(static_cast<unsigned char>(CellChar(cell)))) +
            "\"");
      }
    }
  }
  return violations;
}

EncodedPicture EncodeForLibrary(const ArtPicture& picture) {
  EncodedPicture encoded;
  encoded.stream = EncodePicture(picture.cells, picture.Width());
  const PageSlot* slot = SlotAt(picture.start);
  if (slot == nullptr || !slot->used) {
    Refuse(encoded.refusals, picture, "no picture starts at cell " + std::to_string(picture.start));
    return encoded;
  }
  encoded.budget = PageSlotRoom(*slot);
  if (picture.row1 != slot->row1 || picture.col1 != slot->col1 || picture.row2 != slot->row2 ||
      picture.col2 != slot->col2) {
    Refuse(encoded.refusals, picture,
           "the picture at cell " + std::to_string(slot->start) + " must cover rows " +
               std::to_string(slot->row1) + "-" + std::to_string(slot->row2) + ", columns " +
               std::to_string(slot->col1) + "-" + std::to_string(slot->col2));
  }
  StreamMeasure measure = MeasureStream(encoded.stream, picture.Width(), picture.Height());
  if (!measure.complete || measure.words != encoded.stream.size()) {
    Refuse(encoded.refusals, picture, "the stream does not cover its rectangle exactly");
  } else if (!DrawsItsSource(picture, encoded.stream)) {
    Refuse(encoded.refusals, picture, "the stream does not draw its source");
  }
  if (encoded.stream.size() > encoded.budget) {
    Refuse(encoded.refusals, picture,
           std::to_string(encoded.stream.size()) + " words run " +
               std::to_string(encoded.stream.size() - encoded.budget) +
               " words into the next picture's start cell " +
               std::to_string(slot->start + static_cast<int>(encoded.budget)));
  }
  return encoded;
}

CompiledArt CompileArt(const std::vector<ArtPicture>& pictures) {
  CompiledArt compiled;
  std::vector<std::string>& refusals = compiled.refusals;
  std::map<int, EncodedPicture> pages;
  std::map<std::string, const ArtPicture*> images;
  for (const auto& picture : pictures) {
    for (const auto& violation : KeepOutViolations(picture)) {
      Refuse(refusals, picture, "keep-out cell drawn on: " + violation);
    }
    if (picture.file != datafile::kPageLibrary) {
      if (picture.Width() != kCols || picture.Height() != kRows) {
        Refuse(refusals, picture, "a whole-screen image must cover rows 1-25, columns 1-80");
      }
      if (!images.emplace(picture.file, &picture).second) {
        Refuse(refusals, picture, "a second picture for " + picture.file);
      }
      compiled.report.push_back(
          {picture.file, 0, picture.title, picture.cells.size(), static_cast<std::size_t>(kCells)});
      continue;
    }
    EncodedPicture encoded = EncodeForLibrary(picture);
    refusals.insert(refusals.end(), encoded.refusals.begin(), encoded.refusals.end());
    compiled.report.push_back(
        {picture.file, picture.start, picture.title, encoded.stream.size(), encoded.budget});
    if (!pages.emplace(picture.start, std::move(encoded)).second) {
      Refuse(refusals, picture, "a second picture at cell " + std::to_string(picture.start));
    }
  }
  for (const auto& slot : PageSlots()) {
    if (slot.used && !pages.contains(slot.start)) {
      refusals.push_back("no picture for cell " + std::to_string(slot.start) + " (" + slot.name +
                         ")");
    }
  }
  for (const char* file : {datafile::kMenuBackground, datafile::kTitlePicture}) {
    if (!images.contains(file)) refusals.push_back(std::string("no picture for ") + file);
  }
  std::sort(compiled.report.begin(), compiled.report.end(), [](const auto& a, const auto& b) {
    return std::tie(a.file, a.start) < std::tie(b.file, b.start);
  });
  if (!refusals.empty()) return compiled;
  compiled.menuBackground = ImageBytes(*images.at(datafile::kMenuBackground));
  compiled.titlePicture = ImageBytes(*images.at(datafile::kTitlePicture));
  compiled.pageLibrary = LibraryBytes(pages);
  return compiled;
}

std::string BudgetReport(const std::vector<BudgetLine>& report) {
  std::ostringstream out;
  std::size_t used = 0;
  std::size_t room = 0;
  for (const auto& line : report) {
    char text[160];
    std::snprintf(text, sizeof text, "%-10s %5d  %-36s %5zu / %5zu words  %3zu%%\n",
                  line.file.c_str(), line.start, line.title.c_str(), line.words, line.budget,
                  line.budget == 0 ? 0 : 100 * line.words / line.budget);
    out << text;
    if (line.file == datafile::kPageLibrary) {
      used += line.words;
      room += line.budget;
    }
  }
  out << "page library: " << used << " of " << room << " cells used\n";
  return out.str();
}

}  // namespace orvex
