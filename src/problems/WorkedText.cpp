#include "problems/WorkedText.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace orvex {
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
  for (std::string_view op : {"=", "+", "-", "÷", "∙"}) {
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

std::string Given(std::string_view name, double value, std::string_view unit,
                  std::string_view typed) {
  std::string line = std::string(name) + " = " + WorkedQuantity(value, unit);
  if (!typed.empty()) line += " (typed \"" + std::string(typed) + "\")";
  return line;
}

WorkedLine ConventionLine(CurrentConvention convention) {
  return Line(ArrowsReversed(convention)
                  ? "Currents are conventional: from + to - outside a source."
                  : "Currents are electron flow: from - to + outside a source.");
}

WorkedLine NotComputed(const std::string& reason) {
  return Line("    not computed: " + reason);
}

void AddFormula(std::vector<WorkedLine>& lines, const std::string& symbolic,
                const std::string& numbers, const std::string& value, const Failure& failure,
                bool inputsKnown) {
  lines.push_back(Line(symbolic));
  if (inputsKnown) lines.push_back(Line("    = " + numbers));
  lines.push_back(failure.Failed() ? NotComputed(failure.reason) : Line("    = " + value));
}

}  // namespace orvex
