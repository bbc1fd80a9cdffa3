#pragma once
// Pieces of worked solutions: numbers with their units, residuals, and the checks of a
// network's operating point (Kirchhoff's current law at each node, power balance) as the
// engine computes them in double precision.

#include <string>
#include <string_view>
#include <vector>

#include "circuit/Circuit.h"
#include "circuit/Netlist.h"
#include "problems/Worked.h"

namespace orvex {

// Four significant digits with a unit prefix from f to T: "3.333 kΩ", "-6 V", "250 mV".
// Magnitudes outside that span take an exponent ("1.2e-20 V").
std::string Eng(double value, std::string_view unit);

// A residual in plain scientific notation: "2.1e-16".
std::string ResidualText(double residual);

WorkedLine Heading(std::string text);
WorkedLine Line(std::string text);
// A check whose outcome the caller has decided.
WorkedLine Check(std::string text, bool passed);
// A check closes when |residual| is within `bound`; its text ends with the residual; the
// renderings add the tick or the cross from `passed`.
WorkedLine Check(std::string text, double residual, double bound);

// The number of columns a UTF-8 text takes (one per character).
int Columns(std::string_view text);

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
