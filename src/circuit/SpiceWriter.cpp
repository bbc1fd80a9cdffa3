#include "circuit/SpiceWriter.h"

#include <charconv>
#include <string_view>

namespace orvex::circuit {
namespace {

// The shortest exponent form that reads back as the same double.
std::string ExponentForm(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  return std::string(text, result.ptr);
}

std::string_view SpiceNode(const Netlist& netlist, NodeId node) {
  return node == kGround ? std::string_view("0") : netlist.NodeName(node);
}

std::string ElementLine(const Netlist& netlist, const Element& e) {
  std::string line(e.name);
  line += ' ';
  line += SpiceNode(netlist, e.first);
  line += ' ';
  line += SpiceNode(netlist, e.second);
  line += e.kind == ElementKind::Resistor ? " " : " DC ";
  line += ExponentForm(e.value);
  line += '\n';
  return line;
}

}  // namespace

std::string SpiceText(const Netlist& netlist) {
  // The title line is required: a netlist's first line is never read as an element.
  std::string text = netlist.title.empty() ? std::string("netlist") : netlist.title;
  text += '\n';
  const std::string_view ground = netlist.NodeName(kGround);
  if (!IsGroundName(ground)) {
    text += "* node ";
    text += ground;
    text += " is the reference, written 0\n";
  }
  for (const Element& e : netlist.Elements()) text += ElementLine(netlist, e);
  text += ".op\n.end\n";
  return text;
}

}  // namespace orvex::circuit
