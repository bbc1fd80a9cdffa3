/*
 * Checks LoadPictures, which fills the program's page store, menu background and title picture
 * from files of any length. Any bytes a file does not hold are left as zero. The fixture also
 * checks DiskFiles, which is built with its current, program and data folders and copies a named
 * file from a given folder up to a byte limit. It reports whether the file was read, missing or
 * unreadable. Each fixture test gets its own temporary folder tree, which is removed afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Headless.h"
#include "platform/System.h"
#include "shell/PictureFiles.h"

namespace orvex {
namespace {

// A page library whose bytes count up, so every cell tells where it came from.
std::vector<std::uint8_t> Library(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  // The cast keeps i × 7 + 1 modulo 256, so neighbouring bytes differ and a shifted read would
  // show.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return bytes;
}

// Cell k as the file holds it: bytes 3733 + 2k (low) and 3734 + 2k (high), zero past the end.
CellWord CellAt(const std::vector<std::uint8_t>& bytes, int k) {
  // Cell 1 starts at byte 3735, so a 3735-byte file holds no cells. The 3934-byte case holds only
  // the low byte of cell 100, and 34735 bytes are just enough for cell 15500.
  std::size_t at = 3733 + 2 * static_cast<std::size_t>(k);
  int low = at < bytes.size() ? bytes[at] : 0;
  int high = at + 1 < bytes.size() ? bytes[at + 1] : 0;
  return static_cast<CellWord>(low | (high << 8));
}

TEST(PictureFiles, LibraryOfEveryLength) {
  struct Case {
    const char* name;
    std::size_t size;
    int lastFilled;  // the last cell with a byte from the file
  };
  const std::vector<Case> cases = {
      {"missing", 0, 0},
      {"header only", 3735, 0},
      {"short, ending inside cell 100", 3735 + 2 * 99 + 1, 100},
      {"exactly 34735 bytes", 34735, 15500},
      {"one byte more", 34736, 15500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessMachine machine;
    auto bytes = Library(c.size);
    if (c.size > 0) machine.files.files[datafile::kPageLibrary] = bytes;
    Program program(machine.platform());
    LoadPictures(program);
    ASSERT_EQ(program.pageStore.size(), 15501u);
    // Index 0 of the page store stays zero whatever the file holds.
    EXPECT_EQ(program.pageStore[0], 0);
    for (int k = 1; k <= 15500; ++k) {
      CellWord expected = k <= c.lastFilled ? CellAt(bytes, k) : 0;
      if (program.pageStore[static_cast<std::size_t>(k)] != expected) {
        ADD_FAILURE() << "cell " << k;
        break;
      }
    }
  }
}

TEST(PictureFiles, ImagesFillFromTheStartAndShortOnesLeaveZeros) {
  HeadlessMachine machine;
  // Five bytes make two whole cells and a third cell with only its character, so that cell's
  // attribute is 0.
  machine.files.files[datafile::kMenuBackground] = {'A', 0x1E, 'B', 0x2F, 'C'};
  machine.files.files[datafile::kTitlePicture] = std::vector<std::uint8_t>(4100, 0x41);
  Program program(machine.platform());
  LoadPictures(program);
  EXPECT_EQ(program.menuBackground[0], MakeCell('A', 0x1E));
  EXPECT_EQ(program.menuBackground[1], MakeCell('B', 0x2F));
  EXPECT_EQ(program.menuBackground[2], MakeCell('C', 0));
  EXPECT_EQ(program.menuBackground[3], 0);
  // The 4100-byte file would give 2050 cells, but only 2000 are taken.
  EXPECT_EQ(program.titlePicture[1999], 0x4141);
  EXPECT_EQ(program.titlePicture[2000], 0);  // the spare cell is never read
}

class DiskFilesSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random seed and the test name keep the folder apart from other runs and other tests.
    root_ = std::filesystem::temp_directory_path() /
            ("orvex-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    for (const char* folder : {"current", "program", "data"}) {
      std::filesystem::create_directories(root_ / folder);
    }
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  void Put(const char* folder, const char* name, const std::string& content) {
    std::ofstream(root_ / folder / name, std::ios::binary) << content;
  }
  DiskFiles Files() {
    return DiskFiles(
        {(root_ / "current").string(), (root_ / "program").string(), (root_ / "data").string()});
  }
  FileCopy Copy(const char* folder, const char* name, std::size_t limit = 100) {
    return Files().ReadCopy((root_ / folder).string(), name, limit);
  }
  static std::string Text(const FileCopy& copy) { return {copy.bytes.begin(), copy.bytes.end()}; }

  std::filesystem::path root_;
};

TEST_F(DiskFilesSearch, LooksInItsFoldersInOrder) {
  EXPECT_EQ(Files().Places(),
            (std::vector<std::string>{(root_ / "current").string(), (root_ / "program").string(),
                                      (root_ / "data").string()}));
}

TEST_F(DiskFilesSearch, ReadsACopyUpToTheLimit) {
  Put("program", "SOLVE.BIN", "beside the program");
  FileCopy copy = Copy("program", "SOLVE.BIN");
  EXPECT_EQ(copy.state, FileCopy::State::kRead);
  EXPECT_EQ(Text(copy), "beside the program");
  EXPECT_EQ(Text(Copy("program", "SOLVE.BIN", 6)), "beside");
  // An empty file still counts as read, with no bytes.
  Put("data", "SOLVE.BIN", "");
  copy = Copy("data", "SOLVE.BIN");
  EXPECT_EQ(copy.state, FileCopy::State::kRead);
  EXPECT_TRUE(copy.bytes.empty());
}

TEST_F(DiskFilesSearch, TellsAMissingFileFromOneThatCannotBeRead) {
  EXPECT_EQ(Copy("current", "ORVEX.PSL").state, FileCopy::State::kMissing);
  // A folder that does not exist also reports the file as missing rather than unreadable.
  EXPECT_EQ(Files().ReadCopy((root_ / "nowhere").string(), "ORVEX.PSL", 10).state,
            FileCopy::State::kMissing);
  // A directory with the file's name can be found but not read, which gives kUnreadable.
  std::filesystem::create_directory(root_ / "current" / "ORVEX.BIN");  // a folder is no file
  EXPECT_EQ(Copy("current", "ORVEX.BIN").state, FileCopy::State::kUnreadable);
  for (const char* folder : {"current", "program", "data"}) {
    // The lookups did not create the file they could not find in any of the folders.
    EXPECT_FALSE(std::filesystem::exists(root_ / folder / "ORVEX.PSL"));  // nothing created
  }
}

}  // namespace
}  // namespace orvex
