#include "shell/WorkedPages.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/Cp437.h"
#include "problems/Formula.h"
#include "problems/TheveninNortonProblem.h"
#include "screen/Boxes.h"
#include "screen/Buffers.h"
#include "screen/Keys.h"
#include "screen/Text.h"

namespace orvex {
namespace {

constexpr int kFrameColour = 10;  // light green on black, as the problem screens' boxes
constexpr int kHeadingAttr = AttributeOf(14, 0);
constexpr int kTextAttr = AttributeOf(7, 0);
constexpr int kPassedAttr = AttributeOf(10, 0);
constexpr int kFailedAttr = AttributeOf(12, 0);
constexpr int kPageNumberAttr = AttributeOf(15, 0);
constexpr int kKeysAttr = AttributeOf(11, 0);

// Headings start at the mark column; text and checks two columns further, after the mark.
constexpr int kMarkCol = 3;
constexpr int kTextCol = kMarkCol + 2;
constexpr int kLastTextCol = kCols - 1;  // inside the right border

constexpr char kPassedMark = '\xFB';  // √
constexpr char kFailedMark = 'x';

// Stand-ins for characters the code page lacks, chosen to read the same in a formula.
std::string_view Substitute(char32_t ch) {
  switch (ch) {
    case U'✓':
    case U'✔':
      return "\xFB";  // √
    case U'✗':
    case U'✘':
    case U'×':
      return "x";
    case U'−':  // minus sign
    case U'‐':
    case U'–':
    case U'—':
      return "-";
    case U'‖':
    case U'∥':
      return "\xBA";  // ║
    case U'⋅':
      return "\xFA";  // ·
    case U'…':
      return "...";
    case U'\u2009':  // thin space
    case U'\u202F':  // narrow no-break space
      return " ";
    default:
      return "?";
  }
}

// A worked line as code page 437 bytes, at most `columns` of them.
std::string ScreenText(std::string_view utf8, int columns) {
  std::string out;
  for (char32_t ch : DecodeUtf8(utf8)) {
    int code = UnicodeToCp437(ch);
    if (code >= 0) {
      out += static_cast<char>(code);
    } else {
      out += Substitute(ch);
    }
  }
  out.resize(std::min(out.size(), static_cast<std::size_t>(columns)));
  return out;
}

// A check's text without a pass or fail mark at its end: the mark column shows it.
std::string_view WithoutTrailingMark(std::string_view text) {
  for (std::string_view mark : {" ✓", " ✗"}) {
    if (text.ends_with(mark)) return text.substr(0, text.size() - mark.size());
  }
  return text;
}

void DrawLine(Screen& s, const WorkedLine& line, int row) {
  std::string_view text = line.text;
  switch (line.kind) {
    case WorkedLine::Kind::kHeading:
      FastPrint(s, ScreenText(line.text, kLastTextCol - kMarkCol + 1), row, kMarkCol, kHeadingAttr);
      return;
    case WorkedLine::Kind::kCheck:
      FastPrint(s, std::string(1, line.passed ? kPassedMark : kFailedMark), row, kMarkCol,
                line.passed ? kPassedAttr : kFailedAttr);
      text = WithoutTrailingMark(text);
      break;
    case WorkedLine::Kind::kText:
      break;
  }
  FastPrint(s, ScreenText(text, kLastTextCol - kTextCol + 1), row, kTextCol, kTextAttr);
}

// Row 25: the page number, then what the keys do.
void DrawFooter(Screen& s, std::size_t page, std::size_t pages) {
  std::string number = "Page " + std::to_string(page + 1) + " of " + std::to_string(pages);
  std::string keys = page + 1 < pages ? "   Any key: next page   Esc: back" : "   Any key: back";
  int col = 1 + (kCols - static_cast<int>(number.size() + keys.size())) / 2;
  FastPrint(s, Filled(kCols), kMessageRow, 1, kTextAttr);
  FastPrint(s, number, kMessageRow, col, kPageNumberAttr);
  FastPrint(s, keys, kMessageRow, col + static_cast<int>(number.size()), kKeysAttr);
}

void DrawPage(Screen& s, const WorkedSolution& solution, const std::vector<WorkedPage>& pages,
              std::size_t page) {
  std::string title = "[ Worked solution: " + solution.title + " ]";
  DrawBox(s, 1, 1, kWorkedLastRow + 1, kCols, 2, kFrameColour, 0, ScreenText(title, kCols - 6));
  int row = kWorkedFirstRow;
  for (std::size_t i = pages[page].first; i < pages[page].end; ++i) {
    DrawLine(s, solution.lines[i], row++);
  }
  DrawFooter(s, page, pages.size());
}

// What the worked pages cover and put back.
struct SavedScreen {
  explicit SavedScreen(const Screen& s)
      : cells(kCells), cursor(s.cursor), foreground(s.foreground), background(s.background) {
    SaveRect(s, cells, 1, 1, kRows, kCols);
  }
  void Restore(Screen& s) const {
    RestoreRect(s, cells, 1, 1, kRows, kCols);
    s.cursor = cursor;
    s.foreground = foreground;
    s.background = background;
  }
  std::vector<CellWord> cells;
  CursorState cursor;
  int foreground;
  int background;
};

// The screen computes only the equivalent the user chose, so the other one's results are
// those of an earlier pass (or none); the pages show both, computed from this pass's values.
TheveninNortonProblem WithBothEquivalents(TheveninNortonProblem problem) {
  const FormulaStep formula = BareFormula();
  SolveTheveninPanel(problem, formula);
  SolveNortonPanel(problem, formula);
  return problem;
}

}  // namespace

std::vector<WorkedPage> PageWorkedLines(const std::vector<WorkedLine>& lines) {
  std::vector<WorkedPage> pages;
  std::size_t first = 0;
  do {
    std::size_t end = std::min(lines.size(), first + kWorkedLinesPerPage);
    bool headingLast =
        end < lines.size() && end - first > 1 && lines[end - 1].kind == WorkedLine::Kind::kHeading;
    if (headingLast) --end;
    pages.push_back({first, end});
    first = end;
  } while (first < lines.size());
  return pages;
}

void ShowWorkedPages(Program& p, const WorkedSolution& solution) {
  Screen& s = p.screen;
  const bool clockWasOn = p.timer.state() == Timer::State::kOn;
  const SavedScreen saved(s);
  const std::vector<WorkedPage> pages = PageWorkedLines(solution.lines);
  p.Step([&] { p.timer.Stop(); });
  p.Step([&] { SetCursorShape(s, false); });
  for (std::size_t page = 0; page < pages.size(); ++page) {
    p.Step([&] { DrawPage(s, solution, pages, page); });
    std::string key;
    p.Step([&] { key = WaitKey(p.console); });
    if (key == ByteKey(key::kEsc)) break;
  }
  p.Step([&] { saved.Restore(s); });
  if (clockWasOn) p.Step([&] { p.TimerOn(); });
}

std::optional<WorkedSolution> WorkOf(const Problems& problems, Problem problem,
                                     CurrentConvention convention) {
  switch (problem) {
    case Problem::kTheveninNorton:
      return WorkTheveninNorton(WithBothEquivalents(problems.theveninNorton), convention);
    case Problem::kDeltaToWye:
      return WorkDeltaToWye(problems.deltaToWye, convention);
    case Problem::kWyeToDelta:
      return WorkWyeToDelta(problems.wyeToDelta, convention);
    case Problem::kBridge:
      return WorkBridge(problems.bridge, convention);
    case Problem::kMillman:
      return WorkMillman(problems.millman, convention);
    case Problem::kSuperposition:
      return WorkSuperposition(problems.superposition, convention);
    case Problem::kNone:
      break;
  }
  return std::nullopt;
}

}  // namespace orvex
