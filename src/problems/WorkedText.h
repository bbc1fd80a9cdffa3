#pragma once
// Pieces of worked solutions: headings, lines and checks with their residuals, lines fitted
// to the page, and the checks of a network's operating point (Kirchhoff's current law at
// each node, power balance) as the engine computes them in double precision.

#include <string>
#include <string_view>
#include <vector>

#include "circuit/Circuit.h"
#include "circuit/Netlist.h"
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

// A residual closes within rounding when it is below this share of the quantities summed.
inline constexpr double kCheckRelative = 1e-9;
// Added to every check's bound, so that quantities that are all zero still leave room for
// the smallest rounding.
inline constexpr double kCheckFloor = 1e-300;

// Kirchhoff's current law at every node but the reference, one check each: the currents of
// the elements leaving the node sum to zero.
void AddCurrentLawChecks(const circuit::Netlist& network, const circuit::Solution& solution,
                         std::vector<WorkedLine>& lines);

// Power balance: what the sources deliver equals what the resistors take (Σ I²R).
void AddPowerBalanceCheck(const circuit::Netlist& network, const circuit::Solution& solution,
                          std::vector<WorkedLine>& lines);

// The power each element takes (a resistor) or delivers (a source), one line each.
void AddPowerLines(const circuit::Netlist& network, const circuit::Solution& solution,
                   std::vector<WorkedLine>& lines);

}  // namespace orvex
