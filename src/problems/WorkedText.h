#pragma once
// Pieces of worked solutions: headings, givens, formulas with their numbers, checks with
// their residuals, and lines fitted to the page. One form for each, in every problem.

#include <string>
#include <string_view>
#include <vector>

#include "problems/Convention.h"
#include "problems/Formula.h"
#include "problems/Worked.h"
#include "problems/WorkedNumber.h"

namespace orvex {

WorkedLine Heading(std::string text);
WorkedLine Line(std::string text);
// A check whose outcome the caller has decided.
WorkedLine Check(std::string text, bool passed);
// A check closes when |residual| is within `bound`; its text ends with the residual in
// `unit`; the renderings add the tick or the cross from `passed`.
WorkedLine Check(std::string text, double residual, std::string_view unit, double bound);

// The number of columns a UTF-8 text takes (one per character).
int Columns(std::string_view text);

// Breaks every line wider than kWorkedWidth at blanks into lines that fit, each continuation
// indented four columns deeper than the line it continues. A number keeps its unit: no line
// breaks at a blank that follows a digit. A part with no blank to break at stays whole.
void FitToPage(WorkedSolution& worked);

// A check closes when its residual is within rounding of the quantities it compared: at most
// this share of their sizes, for values the engine computes in double precision (some ten
// thousand units of its rounding, room for the sums of a large network and no more).
inline constexpr double kCheckRelative = 1e-12;
// The same for a result stored in single precision, compared with what the engine computes:
// a few units in its last place.
inline constexpr double kSingleRelative = 2e-7;
// Added to every check's bound, so that quantities that are all zero still leave room for
// the smallest rounding.
inline constexpr double kCheckFloor = 1e-300;

// A given as used and as typed: `R1 = 1.000 kΩ (typed "1k")`; nothing typed leaves out the
// bracket.
std::string Given(std::string_view name, double value, std::string_view unit,
                  std::string_view typed);

// The line that names the current convention the directions are stated in.
WorkedLine ConventionLine(CurrentConvention convention);

// A formula as a student writes it out: the symbolic line, then "    = " with the numbers
// put in, then "    = " with its value. A formula that failed gives its reason in words
// instead of the value. When one of its inputs has no value (`inputsKnown` false) there are
// no numbers to put in: the reason follows the symbolic line directly.
void AddFormula(std::vector<WorkedLine>& lines, const std::string& symbolic,
                const std::string& numbers, const std::string& value, const Failure& failure,
                bool inputsKnown = true);

// The line under a formula that has no value: the reason in words.
WorkedLine NotComputed(const std::string& reason);

}  // namespace orvex
