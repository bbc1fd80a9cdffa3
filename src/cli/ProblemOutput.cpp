/*
 * Prints a solved problem's report in three forms. The first is "label = text" lines, using the
 * screen's quantity formatting converted from CP437 to UTF-8. The second is a JSON object built
 * with JsonString and JsonNumber, and the third is the worked solution as indented text. A result
 * with failure words shows those words in place of a value, and null in JSON.
 */
#include "cli/ProblemOutput.h"

#include "cli/Json.h"
#include "core/Cp437.h"
#include "quantities/QuantityText.h"

namespace orvex::cli {
namespace {

std::string Trimmed(const std::string& text) {
  // Text of only spaces gives ""; otherwise leading and trailing spaces are dropped, so "  4.700k
  // " gives "4.700k".
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string ScreenText(Quantity quantity, float value) {
  switch (quantity) {
    case Quantity::kVoltage:
      return VoltageText(value);
    case Quantity::kCurrent:
      return CurrentText(value);
    case Quantity::kResistance:
      return ResistanceText(value);
  }
  // Reached only for a quantity outside the three handled cases.
  return "";
}

// first says whether a comma is needed before the first pair, letting report inputs continue after
// the extra entries in one object.
void JsonValues(std::FILE* out, const std::vector<ReportValue>& values, bool first) {
  for (const ReportValue& v : values) {
    if (!first) std::fputs(", ", out);
    first = false;
    JsonString(out, v.label);
    std::fputs(": ", out);
    if (v.failure.empty()) {
      JsonNumber(out, v.value);
    } else {
      std::fputs("null", out);
    }
  }
}

}  // namespace

std::string ReportText(const ReportValue& value) {
  if (!value.failure.empty()) return value.failure;
  // The value is narrowed to float, as the screen keeps it, before it is formatted.
  return Trimmed(Cp437ToUtf8(ScreenText(value.quantity, static_cast<float>(value.value))));
}

void WriteResults(std::FILE* out, const ProblemReport& report) {
  for (const ReportValue& v : report.results) {
    std::fprintf(out, "%s = %s\n", v.label.c_str(), ReportText(v).c_str());
  }
}

void WriteReportJson(std::FILE* out, std::string_view problem, const std::vector<JsonInput>& extra,
                     const ProblemReport& report) {
  std::fputs("{\"problem\": ", out);
  JsonString(out, problem);
  std::fputs(",\n \"inputs\": {", out);
  bool first = true;
  for (const JsonInput& input : extra) {
    if (!first) std::fputs(", ", out);
    first = false;
    JsonString(out, input.name);
    std::fputs(": ", out);
    JsonNumber(out, input.value);
  }
  JsonValues(out, report.inputs, first);
  std::fputs("},\n \"results\": {", out);
  JsonValues(out, report.results, true);
  std::fputs("},\n \"failures\": {", out);
  first = true;
  // Only failed results appear here, each with its words; the object stays empty when everything
  // was computed.
  for (const ReportValue& v : report.results) {
    if (v.failure.empty()) continue;
    if (!first) std::fputs(", ", out);
    first = false;
    JsonString(out, v.label);
    std::fputs(": ", out);
    JsonString(out, v.failure);
  }
  std::fputs("}}\n", out);
}

void WriteWorked(std::FILE* out, const WorkedSolution& worked) {
  std::fprintf(out, "%s\n%s\n", worked.title.c_str(),
               std::string(DecodeUtf8(worked.title).size(), '=').c_str());
  for (const WorkedLine& line : worked.lines) {
    switch (line.kind) {
      case WorkedLine::Kind::kHeading:
        std::fprintf(out, "\n%s\n", line.text.c_str());
        break;
      case WorkedLine::Kind::kText:
        std::fprintf(out, "  %s\n", line.text.c_str());
        break;
      case WorkedLine::Kind::kCheck:
        std::fprintf(out, "  %s %s\n", line.passed ? "✓" : "✗", line.text.c_str());
        break;
    }
  }
}

}  // namespace orvex::cli
