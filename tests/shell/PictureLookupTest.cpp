/*
 * Checks that each of the three picture files is taken from the first place holding a usable copy,
 * and that a clear message is built when no place has one. Good() compiles the project's pictures
 * once and GoodCopy() hands out fresh byte vectors of them. ThreePlaces puts good copies only in
 * the "installed" place, and Spoil() writes one Fault into a folder, either by damaging a good
 * copy or by marking its path unreadable. Each test then calls PictureFilesProblem, and
 * LoadPictures where the copies should load, and compares against bytes taken from Good().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProjectArt.h"
#include "platform/Headless.h"
#include "shell/PictureFiles.h"

namespace orvex::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The good copies of the three files, compiled from the project's pictures once.
const CompiledArt& Good() {
  // A function-local static, so the compile runs on the first call only and every later call
  // shares the same result.
  static const CompiledArt compiled = CompileArt(ProjectPictures());
  return compiled;
}

Bytes GoodCopy(const std::string& name) {
  if (name == datafile::kMenuBackground) return Good().menuBackground;
  if (name == datafile::kTitlePicture) return Good().titlePicture;
  // Every name other than the first two lands here, so any name that is not an image gets the page
  // library bytes.
  return Good().pageLibrary;
}

// Ways a copy can be unusable, each as a change to a good copy; `unreadable` stands for a
// copy that exists but fails to read.
struct Fault {
  const char* name;
  bool present;
  bool unreadable;
  // Null means the copy is stored unchanged; Spoil then relies on `unreadable` alone to make it
  // unusable.
  Bytes (*damage)(Bytes);
  const char* note;  // what the message says of the copy
};

// The "missing" entry has present false, so Spoil writes nothing for it; "unreadable" stores
// intact bytes and marks only the path.
const Fault kFaults[] = {
    {"missing", false, false, nullptr, "not there"},
    {"unreadable", true, true, nullptr, "cannot be read"},
    {"empty", true, false, [](Bytes) { return Bytes{}; }, "0 bytes instead"},
    {"one byte short", true, false,
     [](Bytes b) {
       // Drops the last byte. The note's 3999 fits the 4000-byte title picture, which is the only
       // file the message test spoils.
       b.pop_back();
       return b;
     },
     "3999 bytes"},
};

// A machine whose files lie in three places: the fault in the first, `second` in the next.
struct ThreePlaces {
  HeadlessMachine machine;
  MemoryFiles& files = machine.files;
  ThreePlaces() {
    // Index 0 is "beside" and index 1 is "installed"; both start empty and are searched after the
    // first place.
    files.further = {{"beside", {}}, {"installed", {}}};
    for (const char* name :
         {datafile::kMenuBackground, datafile::kTitlePicture, datafile::kPageLibrary}) {
      // Only the installed place gets good copies, so a usable copy exists solely in the last
      // place searched.
      files.further[1].second[name] = GoodCopy(name);
    }
  }
  void Spoil(const std::string& name, const Fault& fault, MemoryFiles::Folder& folder,
             const std::string& place) {
    // A missing copy must leave the folder without the name at all, not hold an empty vector.
    if (!fault.present) return;
    folder[name] = fault.damage ? fault.damage(GoodCopy(name)) : GoodCopy(name);
    // The unreadable set is keyed by "place/name", so the place string must match the one the
    // lookup joins with the file name.
    if (fault.unreadable) files.unreadable.insert(place + "/" + name);
  }
};

TEST(PictureLookup, AnUnusableCopyIsPassedOverForTheNextGoodOne) {
  for (const char* name :
       {datafile::kMenuBackground, datafile::kTitlePicture, datafile::kPageLibrary}) {
    for (const Fault& fault : kFaults) {
      SCOPED_TRACE(std::string(name) + ", " + fault.name);
      ThreePlaces places;
      // Both earlier places get the same fault, so the lookup has to pass over two bad copies to
      // reach the installed one.
      places.Spoil(name, fault, places.files.files, MemoryFiles::kFirstPlace);
      places.Spoil(name, fault, places.files.further[0].second, "beside");
      // An empty string means no problem was found.
      EXPECT_EQ(PictureFilesProblem(places.files), "");
      Program program(places.machine.platform());
      LoadPictures(program);
      // Each cell is built from a byte pair, so cell 0 comes from bytes 0 and 1 and cell 1999 from
      // bytes 3998 and 3999. Page store entry k comes from library bytes 3733+2k and 3734+2k.
      EXPECT_EQ(program.menuBackground[0],
                MakeCell(Good().menuBackground[0], Good().menuBackground[1]));
      EXPECT_EQ(program.titlePicture[1999],
                MakeCell(Good().titlePicture[3998], Good().titlePicture[3999]));
      EXPECT_EQ(program.pageStore[page::kSuperposition],
                MakeCell(Good().pageLibrary[3733 + 2 * page::kSuperposition],
                         Good().pageLibrary[3734 + 2 * page::kSuperposition]));
    }
  }
}

TEST(PictureLookup, WithoutAUsableCopyTheMessageNamesTheFileAndEachPlace) {
  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(fault.name);
    ThreePlaces places;
    // With the installed title picture erased and the first place spoiled, no place holds a usable
    // copy.
    places.files.further[1].second.erase(datafile::kTitlePicture);  // no installed copy
    places.Spoil(datafile::kTitlePicture, fault, places.files.files, MemoryFiles::kFirstPlace);
    std::string message = PictureFilesProblem(places.files);
    EXPECT_NE(message.find("the picture file ORVEX.BIN is missing or damaged"), std::string::npos)
        << message;
    EXPECT_NE(message.find("memory/ORVEX.BIN: " + std::string(fault.note)), std::string::npos)
        << message;
    EXPECT_NE(message.find("beside/ORVEX.BIN: not there"), std::string::npos) << message;
    EXPECT_NE(message.find("installed/ORVEX.BIN: not there"), std::string::npos) << message;
    EXPECT_NE(message.find("build ORVEX again"), std::string::npos);
    // Only the title picture is damaged, so no other file name may appear in the message.
    EXPECT_EQ(message.find("SOLVE.BIN"), std::string::npos);  // a file not named is not at fault
  }
}

TEST(PictureLookup, TheWrongSizeOrShapeMakesACopyUnusable) {
  // Each of these copies is one byte longer than the good one.
  Bytes longImage = Good().menuBackground;
  longImage.push_back(0);
  Bytes longLibrary = Good().pageLibrary;
  longLibrary.push_back(0);
  // A run in the last picture that overruns its rectangle.
  Bytes overrun = Good().pageLibrary;
  // Overwrites 46 bytes starting at the superposition entry's bytes: six fixed ones, then forty
  // alternating ones.
  std::size_t at = 3733 + 2 * page::kSuperposition;
  for (std::uint8_t byte : {0x1A, 0x00, 0x50, 0x00, 0x41, 0x07}) overrun[at++] = byte;
  for (int i = 0; i < 40; ++i) overrun[at++] = i % 2 ? 0x00 : 0x1A;
  struct Case {
    const char* name;
    const char* file;
    Bytes bytes;
    const char* note;
  };
  const Case cases[] = {
      {"image one byte long", datafile::kMenuBackground, longImage, "longer than the 4000 bytes"},
      {"library one byte long", datafile::kPageLibrary, longLibrary, ""},
      {"a picture that overruns", datafile::kPageLibrary, overrun, "superposition circuit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessMachine machine;
    InstallProjectFiles(machine.files);
    // Replaces only the first place's copy; the other installed project files stay intact.
    machine.files.files[c.file] = c.bytes;
    std::string message = PictureFilesProblem(machine.files);
    // An empty note marks a case that expects no problem at all, as for the library with one
    // trailing byte.
    if (*c.note == '\0') {
      EXPECT_EQ(message, "");  // bytes past the library's end are not read
    } else {
      EXPECT_NE(message.find(c.note), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace orvex::testing
