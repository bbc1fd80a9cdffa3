#include "problems/WorkedText.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace orvex {
namespace {

std::string NodeName(const circuit::Netlist& network, circuit::NodeId node) {
  return std::string(network.NodeName(node));
}

// How large the rounding in an element's current may be: a resistor's current comes from the
// difference of its node voltages, so its error follows their size, not the difference's.
double CurrentScale(const circuit::Element& e, const circuit::Solution& solution, std::size_t id) {
  const double current = std::fabs(solution.current[id]);
  if (e.kind != circuit::ElementKind::Resistor) return current;
  return current + (std::fabs(solution.voltage[e.first]) + std::fabs(solution.voltage[e.second])) /
                       std::fabs(e.value);
}

}  // namespace

WorkedLine Heading(std::string text) {
  return {WorkedLine::Kind::kHeading, std::move(text), true};
}

WorkedLine Line(std::string text) {
  return {WorkedLine::Kind::kText, std::move(text), true};
}

WorkedLine Check(std::string text, bool passed) {
  return {WorkedLine::Kind::kCheck, std::move(text), passed};
}

int Columns(std::string_view text) {
  int columns = 0;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++columns;
  }
  return columns;
}

namespace {

// Whether a line may be cut at the blank that ends `head`: not inside a run of blanks, not
// between a number and its unit, and not after an operator that stands alone, so that a
// continuation starts with "= 3.000 kΩ²" rather than leaving "=" at the end of a line.
bool MayCutAfter(std::string_view head) {
  if (head.empty() || head.back() == ' ') return false;
  if (std::isdigit(static_cast<unsigned char>(head.back()))) return false;
  for (std::string_view op : {"=", "+", "-", "÷", "×", "∙"}) {
    if (head.ends_with(" " + std::string(op))) return false;
  }
  return true;
}

// Where a line too wide is cut: at the last blank that leaves the head within the page and
// that MayCutAfter allows; npos when there is none.
std::size_t CutOf(const std::string& text) {
  std::size_t cut = std::string::npos;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] != ' ' || !MayCutAfter(std::string_view(text).substr(0, i))) continue;
    if (Columns(std::string_view(text).substr(0, i)) > kWorkedWidth) break;
    cut = i;
  }
  return cut;
}

}  // namespace

void FitToPage(WorkedSolution& worked) {
  std::vector<WorkedLine> fitted;
  for (WorkedLine& line : worked.lines) {
    const std::size_t lead = std::min(line.text.find_first_not_of(' '), line.text.size());
    const std::string indent(lead + 4, ' ');
    std::string text = std::move(line.text);
    for (std::size_t cut;
         Columns(text) > kWorkedWidth && (cut = CutOf(text)) != std::string::npos;) {
      fitted.push_back({line.kind, text.substr(0, cut), line.passed});
      text = indent + text.substr(text.find_first_not_of(' ', cut));
    }
    fitted.push_back({line.kind, std::move(text), line.passed});
  }
  worked.lines = std::move(fitted);
}

WorkedLine Check(std::string text, double residual, std::string_view unit, double bound) {
  const bool passed = std::fabs(residual) <= bound;
  return {WorkedLine::Kind::kCheck, std::move(text) + ", residual " + ResidualText(residual, unit),
          passed};
}

void AddCurrentLawChecks(const circuit::Netlist& network, const circuit::Solution& solution,
                         std::vector<WorkedLine>& lines) {
  const auto& elements = network.Elements();
  for (circuit::NodeId node = 1; node < network.NodeCount(); ++node) {
    double sum = 0, scale = 0;
    for (std::size_t e = 0; e < elements.size(); ++e) {
      const double current = solution.current[e];
      if (elements[e].first == node) sum += current;
      if (elements[e].second == node) sum -= current;
      if (elements[e].first == node || elements[e].second == node) {
        scale += CurrentScale(elements[e], solution, e);
      }
    }
    lines.push_back(Check("KCL at node " + NodeName(network, node) + ": currents out sum to 0", sum,
                          "A", kCheckRelative * scale + kCheckFloor));
  }
}

void AddPowerBalanceCheck(const circuit::Netlist& network, const circuit::Solution& solution,
                          std::vector<WorkedLine>& lines) {
  double delivered = 0, taken = 0, scale = 0;
  const auto& elements = network.Elements();
  for (std::size_t e = 0; e < elements.size(); ++e) {
    scale +=
        CurrentScale(elements[e], solution, e) * (std::fabs(solution.voltage[elements[e].first]) +
                                                  std::fabs(solution.voltage[elements[e].second]));
    if (elements[e].kind == circuit::ElementKind::Resistor) {
      taken += solution.current[e] * solution.current[e] * elements[e].value;
    } else {
      delivered -= solution.power[e];
    }
  }
  lines.push_back(Check(
      "Power: sources " + WorkedQuantity(delivered, "W") + " = Σ I²R " + WorkedQuantity(taken, "W"),
      delivered - taken, "W", kCheckRelative * scale + kCheckFloor));
}

void AddPowerLines(const circuit::Netlist& network, const circuit::Solution& solution,
                   std::vector<WorkedLine>& lines) {
  const auto& elements = network.Elements();
  for (std::size_t e = 0; e < elements.size(); ++e) {
    const std::string name(elements[e].name);
    if (elements[e].kind == circuit::ElementKind::Resistor) {
      lines.push_back(
          Line("P(" + name + ") = I²R = " + WorkedQuantity(solution.power[e], "W") + " taken"));
    } else {
      lines.push_back(
          Line("P(" + name + ") = " + WorkedQuantity(-solution.power[e], "W") + " delivered"));
    }
  }
}

}  // namespace orvex
