#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "Harness.h"
#include "core/Speaker.h"
#include "screen/Keys.h"
#include "shell/DataFiles.h"
#include "solvers/SolverScenario.h"

namespace orvex::testing {
namespace {

constexpr int kTitleAttr = 0x1F;
constexpr int kCreditAttr = 14;  // yellow on black

struct CreditWrite {
  int row;
  double time;
};

TEST(TitleScreen, PictureWindowAndCreditsSpreadingWithClicks) {
  Harness h;
  std::vector<std::uint8_t> picture(4000);
  for (std::size_t i = 0; i < picture.size(); i += 2) {
    picture[i] = 'T';
    picture[i + 1] = kTitleAttr;
  }
  h.machine.files.files[datafile::kTitlePicture] = picture;
  std::vector<CreditWrite> credits;
  h.program.screen.onStore = [&](int k) {
    if (CellAttr(h.program.screen.Cell(k)) == kCreditAttr) {
      credits.push_back({k / kCols + 1, h.machine.clock.Now()});
    }
  };

  StartUp(h.program);

  // The picture around the window, the red frame, the black inside and shadow.
  EXPECT_EQ(h.Text(1, 1, 80), std::string(80, 'T'));
  EXPECT_EQ(h.Attr(25, 80), kTitleAttr);
  EXPECT_EQ(h.Text(8, 26, 1), "┌");
  EXPECT_EQ(h.Text(16, 55, 1), "┘");
  EXPECT_EQ(h.Attr(8, 26), 4);
  EXPECT_EQ(h.Text(9, 27, 1), " ");
  EXPECT_EQ(h.Attr(15, 54), 4);
  EXPECT_EQ(h.Attr(17, 24), 4);
  EXPECT_EQ(h.Text(17, 54, 1), "T");
  EXPECT_EQ(h.Text(11, 40, 2), "by");
  EXPECT_NE(h.Text(10, 27, 28).find("ORVEX"), std::string::npos);

  // The six lines in order of rows 10-14 and 22, each at least six ticks after the last.
  std::vector<int> order;
  std::map<int, std::pair<double, double>> span;  // row: first and last write
  for (const CreditWrite& w : credits) {
    if (order.empty() || order.back() != w.row) order.push_back(w.row);
    auto [it, inserted] = span.try_emplace(w.row, w.time, w.time);
    it->second.second = w.time;
  }
  EXPECT_EQ(order, (std::vector<int>{10, 11, 12, 13, 14, 22}));
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    double gap = (span[order[i + 1]].first - span[order[i]].second) * kTicksPerSecond;
    EXPECT_GE(gap, 6.0) << order[i];
    EXPECT_LE(gap, 7.0 + 1e-6) << order[i];
  }
  // Two seconds (36 ticks, the first maybe partial) after the last step of the last line.
  double tail = (h.machine.clock.Now() - span[22].second) * kTicksPerSecond;
  EXPECT_GT(tail, 36.0);
  EXPECT_LE(tail, 37.0 + 1e-6);

  // One 600 Hz click per step: a line of two halves of L characters takes L steps.
  int creditCells = 0;
  for (int row : {10, 11, 12, 13, 14, 22}) {
    for (int col = 1; col <= kCols; ++col) creditCells += h.Attr(row, col) == kCreditAttr;
  }
  ASSERT_EQ(creditCells % 2, 0);
  ASSERT_EQ(h.machine.sound.tones.size(), static_cast<std::size_t>(creditCells / 2));
  for (const RecordedTone& tone : h.machine.sound.tones) {
    EXPECT_DOUBLE_EQ(tone.frequency, Speaker::TimerPitch(600));
  }
}

TEST(TitleScreen, AKeyEndsItAtOnceAndTheMenuReadsThatKeyAndThoseTypedAfterIt) {
  constexpr int kMenuTransitionTicks = 10;
  constexpr int kMenuFirstCell = CellIndex(5, 31);  // "D" of "DC NETWORK CIRCUITS"
  struct Case {
    const char* when;
    std::string key;
    double at;          // seconds after the start
    std::string ahead;  // typed at once after the key
    Entry reached;
  };
  const Case cases[] = {
      {"picture opening", "3", 0.3, "", Entry::kBridge},
      {"credits", ExtendedKey(59), 3.0, "", Entry::kHelpMainMenu},
      {"closing wait", "3", 6.5, "", Entry::kBridge},
      {"keys typed ahead", "2", 0.3, "1", Entry::kDeltaToWye},
      {"a key the menu refuses", " ", 0.3, "3", Entry::kBridge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    Harness h;
    double start = h.machine.clock.Now();
    double menuShown = -1;
    h.program.screen.onStore = [&](int k) {
      if (k == kMenuFirstCell && menuShown < 0 && h.Text(5, 31, 1) == "D") {
        menuShown = h.machine.clock.Now();
      }
    };
    h.machine.keyboard.Press(c.key, c.at);
    h.machine.keyboard.Type(c.ahead);
    std::optional<Entry> reached =
        RunUntil<Entry::kBridge, Entry::kHelpMainMenu, Entry::kDeltaToWye>(h);
    EXPECT_EQ(reached, c.reached);
    // The menu came within one tick of the key and its own transition.
    ASSERT_GE(menuShown, 0);
    double ticks = (menuShown - start - c.at) * kTicksPerSecond;
    EXPECT_GE(ticks, kMenuTransitionTicks - 1e-6);
    EXPECT_LE(ticks, kMenuTransitionTicks + 1 + 1e-6);
  }
}

TEST(TitleScreen, LeftOutOnRequest) {
  Harness h;
  h.program.options.title = false;
  h.machine.files.files[datafile::kTitlePicture] = std::vector<std::uint8_t>(4000, 'T');
  double start = h.machine.clock.Now();
  StartUp(h.program);
  EXPECT_EQ(h.machine.clock.Now(), start);
  EXPECT_TRUE(h.machine.sound.tones.empty());
  EXPECT_EQ(h.Row(10), std::string(80, ' '));
}

TEST(StartUp, ColourSchemeFollowsTheDisplay) {
  for (bool monochrome : {false, true}) {
    Harness h;
    h.machine.display.monochrome = monochrome;
    StartUp(h.program);
    EXPECT_EQ(h.program.scheme.bannerColour, monochrome ? 7 : 6);
    EXPECT_EQ(h.program.scheme.hotKeyAttribute, monochrome ? 15 : 124);
  }
}

}  // namespace
}  // namespace orvex::testing
