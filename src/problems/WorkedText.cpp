#include "problems/WorkedText.h"

#include <cmath>
#include <cstdio>

namespace orvex {
namespace {

std::string Format(const char* format, double value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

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

std::string Eng(double value, std::string_view unit) {
  static const char* const kPrefixes[] = {"f", "p", "n", "µ", "m", "", "k", "M", "G", "T"};
  const double magnitude = std::fabs(value);
  if (magnitude == 0) return "0 " + std::string(unit);
  if (!std::isfinite(value) || magnitude < 1e-15 || magnitude >= 1e15)
    return Format("%.4g", value) + " " + std::string(unit);
  int group = static_cast<int>(std::floor(std::log10(magnitude) / 3));
  double scaled = value / std::pow(1000.0, group);
  // Rounding to four digits may carry into the next prefix: 999.96 reads 1 k.
  if (std::fabs(std::stod(Format("%.4g", scaled))) >= 1000 && group < 4) {
    ++group;
    scaled = value / std::pow(1000.0, group);
  }
  return Format("%.4g", scaled) + " " + kPrefixes[group + 5] + std::string(unit);
}

std::string ResidualText(double residual) {
  return Format("%.1e", residual);
}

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

WorkedLine Check(std::string text, double residual, double bound) {
  const bool passed = std::fabs(residual) <= bound;
  return {WorkedLine::Kind::kCheck, std::move(text) + ", residual " + ResidualText(residual),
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
                          kCheckRelative * scale + kCheckFloor));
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
  lines.push_back(Check("Power: sources " + Eng(delivered, "W") + " = Σ I²R " + Eng(taken, "W"),
                        delivered - taken, kCheckRelative * scale + kCheckFloor));
}

void AddPowerLines(const circuit::Netlist& network, const circuit::Solution& solution,
                   std::vector<WorkedLine>& lines) {
  const auto& elements = network.Elements();
  for (std::size_t e = 0; e < elements.size(); ++e) {
    const std::string name(elements[e].name);
    if (elements[e].kind == circuit::ElementKind::Resistor) {
      lines.push_back(Line("P(" + name + ") = I²R = " + Eng(solution.power[e], "W") + " taken"));
    } else {
      lines.push_back(Line("P(" + name + ") = " + Eng(-solution.power[e], "W") + " delivered"));
    }
  }
}

}  // namespace orvex
