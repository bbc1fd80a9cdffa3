#pragma once
// The worked pages: a problem's worked solution paged over the whole screen from its result
// menu. Any key turns the page (after the last one, back), Esc goes back at once; the
// screen the menu showed comes back cell for cell.

#include <optional>

#include "problems/Problems.h"
#include "problems/Worked.h"
#include "shell/Program.h"

namespace orvex {

// The rows of the box that hold the lines of one page.
inline constexpr int kWorkedFirstRow = 2;
inline constexpr int kWorkedLastRow = 23;
inline constexpr int kWorkedLinesPerPage = kWorkedLastRow - kWorkedFirstRow + 1;

// The worked solution of `problem` from its values in `problems`, its arrows and currents
// told in `convention`; none when no problem has been solved.
std::optional<WorkedSolution> WorkOf(const Problems& problems, Problem problem,
                                     CurrentConvention convention);

// Which lines each page shows: [first, end) indices into the solution's lines. A heading
// never ends a page when a line follows it; an empty solution still has one page.
struct WorkedPage {
  std::size_t first;
  std::size_t end;
};
std::vector<WorkedPage> PageWorkedLines(const std::vector<WorkedLine>& lines);

// Shows the pages until the last is passed or Esc is pressed, then puts back every cell,
// the cursor and the colours. The clock stands still meanwhile and goes on afterwards.
void ShowWorkedPages(Program& program, const WorkedSolution& solution);

}  // namespace orvex
