#pragma once
// Writes a netlist back as SPICE text that this engine's reader and the usual circuit
// simulators both accept: the title line, one line per element with its value as a plain
// number in exponent form ("4.7e+03", exact to the last bit), then .op and .end. The
// reference node is written as 0; when it has another name, a comment line says so.

#include <string>

#include "circuit/Netlist.h"

namespace orvex::circuit {

std::string SpiceText(const Netlist& netlist);

}  // namespace orvex::circuit
