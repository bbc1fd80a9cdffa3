// The worked pages opened from each problem's result menu: the numbers they show agree with
// the screen's, the checks of a worked example close, and going back leaves the screen and
// the menu as they were.

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "Harness.h"
#include "screen/Keys.h"
#include "shell/ResultMenu.h"
#include "shell/WorkedPages.h"
#include "solvers/SolverScenario.h"

namespace orvex::testing {
namespace {

const std::string kEsc = "\x1b";
const std::string kF2 = ExtendedKey(60);

struct ShownValue {
  int row;
  int col;
  int length;
};

struct WorkedCase {
  const char* name;
  std::string keys;  // from the main menu to the result menu
  Problem problem;
  std::vector<ShownValue> values;  // results on the screen that the pages must show too
};

// Every value with a unit in a text: "2.181mA", "2.182 mA", "1.5e-3 A", "500Ω".
std::vector<double> ValuesIn(const std::string& text) {
  static const std::regex kValue(
      R"((-?\d+(?:\.\d+)?(?:e[-+]?\d+)?) ?(p|n|µ|u|m|k|M|G|T)?(?:V|A|Ω))");
  std::vector<double> values;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kValue);
       it != std::sregex_iterator(); ++it) {
    double value = std::stod((*it)[1]);
    const std::string prefix = (*it)[2];
    const std::vector<std::pair<std::string, double>> scales = {
        {"p", 1e-12}, {"n", 1e-9}, {"µ", 1e-6}, {"u", 1e-6}, {"m", 1e-3},
        {"k", 1e3},   {"M", 1e6},  {"G", 1e9},  {"T", 1e12}};
    for (const auto& [name, scale] : scales) {
      if (prefix == name) value *= scale;
    }
    values.push_back(value);
  }
  return values;
}

void Prepare(Harness& h) {
  h.program.options.title = false;
}

struct Mark {
  std::string text;
  int attr;
};

// The rows of every page, read by opening the pages and turning to each in turn, and the
// marks of their checks.
std::vector<std::string> PageRows(const WorkedCase& c, std::vector<Mark>* marks, int* pages) {
  std::vector<std::string> rows;
  for (int page = 0;; ++page) {
    Harness h;
    Prepare(h);
    RunWithKeys(h, c.keys + "W" + std::string(static_cast<std::size_t>(page), 'x'));
    for (int row = kWorkedFirstRow; row <= kWorkedLastRow; ++row) {
      rows.push_back(h.Row(row));
      if (h.Text(row, 3, 1) != " " && h.Attr(row, 3) != AttributeOf(14, 0)) {
        marks->push_back({h.Text(row, 3, 1), h.Attr(row, 3)});  // not a heading's letter
      }
    }
    const std::string footer = h.Row(25);
    const std::string last =
        "Page " + std::to_string(page + 1) + " of " + std::to_string(page + 1) + "   Any key: back";
    if (footer.find(last) != std::string::npos || page > 20) {
      *pages = page + 1;
      return rows;
    }
  }
}

void CheckWorkedPages(const WorkedCase& c) {
  SCOPED_TRACE(c.name);
  Harness atMenu;
  Prepare(atMenu);
  RunWithKeys(atMenu, c.keys);
  ASSERT_EQ(atMenu.program.problem, c.problem);
  // The hint at the right end of the menu line.
  EXPECT_EQ(atMenu.Text(25, kWorkHintCol, 6), kWorkHint);
  EXPECT_EQ(atMenu.Attr(25, kWorkHintCol), atMenu.program.scheme.hotKeyAttribute);

  // The numbers on the pages include every result the screen shows.
  std::vector<Mark> marks;
  int pages = 0;
  const std::vector<std::string> rows = PageRows(c, &marks, &pages);
  std::vector<double> onPages;
  for (const std::string& row : rows) {
    for (double value : ValuesIn(row)) onPages.push_back(value);
  }
  for (const ShownValue& shown : c.values) {
    const std::string text = atMenu.Text(shown.row, shown.col, shown.length);
    const std::vector<double> values = ValuesIn(text);
    ASSERT_EQ(values.size(), 1u) << text;
    const double value = std::fabs(values[0]);
    bool found = false;
    for (double page : onPages) {
      found = found || std::fabs(std::fabs(page) - value) <= 1e-3 * value;
    }
    EXPECT_TRUE(found) << "the screen's " << text << " is not on the pages";
  }
  // A worked example's checks all close: every mark is a green √.
  EXPECT_FALSE(marks.empty());
  for (const Mark& mark : marks) {
    EXPECT_EQ(mark.text, "√");
    EXPECT_EQ(mark.attr, AttributeOf(10, 0));
  }

  // Back at the menu, by Esc, by F2 and paging past the last page: every cell as before,
  // and the menu goes on taking its keys.
  for (const std::string& keys :
       {"W" + kEsc, kF2 + "x" + kEsc, "w" + std::string(static_cast<std::size_t>(pages), 'x')}) {
    Harness back;
    Prepare(back);
    RunWithKeys(back, c.keys + keys);
    EXPECT_TRUE(back.program.screen.Cells() == atMenu.program.screen.Cells()) << keys;
    Harness on;
    Prepare(on);
    RunWithKeys(on, c.keys + keys + "E");
    EXPECT_EQ(on.Row(1), std::string(80, ' ')) << "E after the pages ends the program";
  }
}

TEST(WorkedPagesScenario, Bridge) {
  CheckWorkedPages({"unbalanced bridge",
                    "3 " + Entries({"12", "1k", "2k", "2k", "1k", "500"}),
                    Problem::kBridge,
                    {{9, 61, 8}, {10, 62, 8}}});
}

TEST(WorkedPagesScenario, Millman) {
  CheckWorkedPages({"three sources",
                    "4 " + Entries({"12", "6", "-6", "100", "100", "100"}),
                    Problem::kMillman,
                    {{11, 58, 10}}});
}

}  // namespace
}  // namespace orvex::testing
