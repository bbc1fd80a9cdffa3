#pragma once
// The printed forms of a solved problem: its results as the screen shows them, exact values
// as JSON, and its worked solution as plain text.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "problems/Report.h"
#include "problems/Worked.h"

namespace orvex::cli {

// The text the screen shows for the value, in UTF-8 and without the slot's padding
// ("1.290mA", "4.700kΩ"); for a value that could not be computed, the words shown instead.
std::string ReportText(const ReportValue& value);

// One "label = text" line per result, in the screen's order.
void WriteResults(std::FILE* out, const ProblemReport& report);

// A value given on the command line that the report does not list (the polarity case).
struct JsonInput {
  std::string_view name;
  double value;
};

// {"problem": NAME, "inputs": {...}, "results": {...}, "failures": {...}}: inputs and
// results in base units (a result that could not be computed is null, and its words are
// under "failures").
void WriteReportJson(std::FILE* out, std::string_view problem, const std::vector<JsonInput>& extra,
                     const ProblemReport& report);

// The title underlined, each section after a blank line, the checks marked ✓ or ✗.
void WriteWorked(std::FILE* out, const WorkedSolution& worked);

}  // namespace orvex::cli
