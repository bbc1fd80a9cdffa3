#pragma once
// Reads the DC subset of the SPICE netlist format: a title line, R, V and I elements,
// "*" comment lines, ";" and "$" end-of-line comments, "+" continuation lines, .op and
// .end; other dot-lines are ignored with a warning.

#include <optional>
#include <string>
#include <string_view>

#include "circuit/Netlist.h"
#include "circuit/Progress.h"

namespace orvex::circuit {

// A number with an optional SPICE scale suffix (f p n u m k meg g t mil, any letter case)
// and trailing unit letters, e.g. "4.7k", "1Meg", "12V", "2.2kohm", "1.0e-03".
std::optional<double> ParseValue(std::string_view text);

// Reads netlist text; source names the text in messages ("FILE:LINE: what"). Throws
// NetlistError.
Netlist ReadNetlist(std::string text, std::string_view source, Progress* progress = nullptr);

// Reads a netlist file, or standard input when path is "-".
Netlist ReadNetlistFile(const std::string& path, Progress* progress = nullptr);

}  // namespace orvex::circuit
