/*
 * Loads the two whole-screen images and the page library from the file service, trying its places
 * in order and taking the first copy that passes that file's check. Find walks the places, keeps a
 * note for each place that failed, and returns the first usable copy, or else remembers the first
 * readable one. LoadPictures turns the chosen bytes into little-endian cell words.
 * PictureFilesProblem runs the same search again to build the user's message. The library check
 * decodes each used slot's stream only within the room up to the next slot's start, so
 * PageSlotRoom depends on kSlots being sorted by start.
 */
#include "shell/PictureFiles.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "screen/PictureCodec.h"

namespace orvex {
namespace {

// Must stay in ascending start order, because PageSlotRoom searches it with upper_bound; the
// unused slot still bounds the room of the slot before it.
constexpr PageSlot kSlots[] = {
    {page::kTheveninEquivalent, 15, 3, 20, 41, "Thevenin equivalent", true},
    {page::kNortonEquivalent, 15, 3, 20, 41, "Norton equivalent", true},
    {page::kHelpMainMenu, 1, 1, 25, 80, "help: main menu", true},
    {page::kHelpSuperposition, 1, 1, 25, 80, "help: superposition", true},
    {page::kHelpPolarity, 1, 1, 25, 80, "help: Thevenin-Norton polarity", true},
    {page::kHelpMillman, 1, 1, 25, 80, "help: Millman", true},
    {page::kHelpBridge, 1, 1, 25, 80, "help: bridge", true},
    {page::kHelpConversions, 1, 1, 25, 80, "help: conversions menu", true},
    {page::kHelpDeltaToWye, 1, 1, 25, 80, "help: delta to wye", true},
    {page::kHelpWyeToDelta, 1, 1, 25, 80, "help: wye to delta", true},
    {page::kUnused, 0, 0, 0, 0, "not used", false},
    {page::kTheveninNorton, 1, 1, 25, 80, "Thevenin-Norton circuit", true},
    {page::kConversionsMenu, 1, 1, 25, 80, "conversions menu", true},
    {page::kDeltaWye, 1, 1, 25, 80, "delta and wye circuit", true},
    {page::kBridge, 1, 1, 25, 80, "bridge circuit", true},
    {page::kMillman, 1, 1, 25, 80, "Millman circuit", true},
    {page::kSuperposition, 1, 1, 25, 80, "superposition circuit", true},
};

// Little-endian cell words from `bytes` into `cells` from index `first` on; an odd last
// byte fills the low half of its word.
void StoreWords(std::span<const std::uint8_t> bytes, std::vector<CellWord>& cells,
                std::size_t first) {
  // Stops at whichever runs out first, the bytes or the words from `first` on; extra bytes are
  // dropped. Example: three bytes stored from index 1 fill both halves of cell 1 and the low half
  // of cell 2.
  for (std::size_t i = 0; i < bytes.size() && first + i / 2 < cells.size(); ++i) {
    CellWord& word = cells[first + i / 2];
    if (i % 2 == 0) {
      // Keeps the word's high half, so an odd last byte leaves that half as it was, zero in a
      // fresh vector.
      word = static_cast<CellWord>((word & 0xFF00) | bytes[i]);
    } else {
      word = static_cast<CellWord>((word & 0x00FF) | (bytes[i] << 8));
    }
  }
}

// The page library's cells 1-15500 (cell 0 unused) from the file's bytes.
std::vector<CellWord> LibraryCells(std::span<const std::uint8_t> bytes) {
  // 15501 words, so a cell number indexes the vector directly.
  std::vector<CellWord> cells(kPageStoreCells + 1, 0);
  // A file that ends at or before the offset leaves every cell zero; a short tail fills only as
  // far as it reaches.
  if (bytes.size() > kPageLibraryOffset) {
    StoreWords(bytes.subspan(kPageLibraryOffset,
                             std::min(bytes.size() - kPageLibraryOffset, kPageLibraryBytes)),
               cells, 1);
  }
  return cells;
}

// What is wrong with a copy of a full-screen image; empty when it is usable.
std::string ImageFault(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() == kImageBytes) return {};
  // The read limit is 4001, so any longer file arrives as 4001 bytes and lands here.
  if (bytes.size() > kImageBytes) return "longer than the 4000 bytes of a screen picture";
  return std::to_string(bytes.size()) + " bytes instead of the 4000 of a screen picture";
}

// What is wrong with a copy of the page library; empty when it is usable: long enough for
// every picture, each of which fills its rectangle within the room it has.
std::string LibraryFault(const std::vector<std::uint8_t>& bytes) {
  // 3735 + 31000 = 34735 bytes.
  std::size_t needed = kPageLibraryOffset + kPageLibraryBytes;
  if (bytes.size() < needed) {
    return std::to_string(bytes.size()) + " bytes, shorter than the " + std::to_string(needed) +
           " its pictures need";
  }
  std::vector<CellWord> cells = LibraryCells(bytes);
  for (const PageSlot& slot : kSlots) {
    if (!slot.used) continue;
    // This cannot run past the vector: the last slot starts at 14884 with room 617, ending exactly
    // at index 15501.
    auto stream = std::span<const CellWord>(cells).subspan(static_cast<std::size_t>(slot.start),
                                                           PageSlotRoom(slot));
    // Full-screen pages measure 80 by 25, the two equivalents 39 by 6.
    StreamMeasure measure =
        MeasureStream(stream, slot.col2 - slot.col1 + 1, slot.row2 - slot.row1 + 1);
    // Only the first damaged picture is named.
    if (!measure.complete) return std::string("damaged: the picture \"") + slot.name + "\"";
  }
  return {};
}

struct PictureFile {
  const char* name;
  std::size_t limit;  // bytes read: one more than a usable copy needs shows one too long
  std::string (*fault)(const std::vector<std::uint8_t>&);
};

// LoadPictures picks these by index, so the order must stay menu background, title, library.
constexpr PictureFile kFiles[] = {
    {datafile::kMenuBackground, kImageBytes + 1, ImageFault},
    {datafile::kTitlePicture, kImageBytes + 1, ImageFault},
    {datafile::kPageLibrary, kPageLibraryOffset + kPageLibraryBytes, LibraryFault},
};

// The outcome of looking a file up in every place.
struct Search {
  std::optional<std::vector<std::uint8_t>> usable;    // the first usable copy
  std::optional<std::vector<std::uint8_t>> readable;  // the first copy that could be read
  std::vector<std::string> notes;                     // one line for each place looked in
};

// Adds a slash only when the place lacks one; an empty place gives the bare name.
std::string JoinPath(const std::string& place, const std::string& name) {
  return place.empty() || place.back() == '/' ? place + name : place + "/" + name;
}

// Notes cover only the places that failed before the search stopped; the place of the usable copy
// gets no note.
Search Find(FileSource& files, const PictureFile& file) {
  Search search;
  for (const std::string& place : files.Places()) {
    FileCopy copy = files.ReadCopy(place, file.name, file.limit);
    std::string note = JoinPath(place, file.name) + ": ";
    if (copy.state == FileCopy::State::kMissing) {
      search.notes.push_back(note + "not there");
      continue;
    }
    if (copy.state == FileCopy::State::kUnreadable) {
      search.notes.push_back(note + "cannot be read");
      continue;
    }
    std::string fault = file.fault(copy.bytes);
    if (fault.empty()) {
      search.usable = std::move(copy.bytes);
      return search;
    }
    search.notes.push_back(note + fault);
    // Only the first readable but faulty copy is kept; later ones are just noted.
    if (!search.readable) search.readable = std::move(copy.bytes);
  }
  return search;
}

// Empty when no place had a readable copy, which the callers treat as all zeros.
std::vector<std::uint8_t> BestCopy(FileSource& files, const PictureFile& file) {
  Search search = Find(files, file);
  if (search.usable) return std::move(*search.usable);
  if (search.readable) return std::move(*search.readable);
  return {};
}

}  // namespace

std::span<const PageSlot> PageSlots() {
  return kSlots;
}

std::size_t PageSlotRoom(const PageSlot& slot) {
  // Finds the first slot starting after this one. Example: kBridge at 13317 is followed by
  // kMillman at 14033, giving 716 cells.
  auto next = std::upper_bound(std::begin(kSlots), std::end(kSlots), slot.start,
                               [](int start, const PageSlot& s) { return start < s.start; });
  // One past the last cell, 15501, so the last slot at 14884 gets 617 cells.
  int end = next == std::end(kSlots) ? kPageStoreCells + 1 : next->start;
  return static_cast<std::size_t>(end - slot.start);
}

void LoadPictures(Program& program) {
  FileSource& files = program.console.platform.files;
  std::vector<std::uint8_t> menu = BestCopy(files, kFiles[0]);
  std::vector<std::uint8_t> title = BestCopy(files, kFiles[1]);
  // At most 4000 bytes are stored, whatever the copy's length; a shorter copy leaves the rest of
  // the image as it was.
  StoreWords(std::span(menu).first(std::min(menu.size(), kImageBytes)), program.menuBackground, 0);
  StoreWords(std::span(title).first(std::min(title.size(), kImageBytes)), program.titlePicture, 0);
  // Replaces the whole store with a fresh 15501-word vector.
  program.pageStore = LibraryCells(BestCopy(files, kFiles[2]));
}

// This search is separate from LoadPictures, so a file may be read once for each.
std::string PictureFilesProblem(FileSource& files) {
  std::string message;
  for (const PictureFile& file : kFiles) {
    Search search = Find(files, file);
    if (search.usable) continue;
    message += std::string("orvex: the picture file ") + file.name +
               " is missing or damaged; it was looked for here:\n";
    for (const std::string& note : search.notes) message += "  " + note + "\n";
  }
  // The remedy line is added once, at the end, and only when some file had no usable copy.
  if (!message.empty()) {
    message +=
        "orvex: to get the pictures back, build ORVEX again (the build makes them from its "
        "art/ folder) or reinstall it.\n";
  }
  return message;
}

}  // namespace orvex
