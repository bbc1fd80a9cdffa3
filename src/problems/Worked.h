#pragma once
// A worked solution: the lines a student reads to see how every result was reached, from
// the givens through each formula (symbolic, with the numbers put in, the result with its
// unit) to the checks that close. The screen pages it in a box; the command line prints it
// as plain text. Each problem builds its own from its values.

#include <string>
#include <vector>

namespace orvex {

// The widest line, in columns, that fits the box of the worked pages.
inline constexpr int kWorkedWidth = 72;

struct WorkedLine {
  enum class Kind {
    kHeading,  // a section title: "Givens", "Branch currents", "Checks"
    kText,     // a given, a formula, a substitution, a result or a note
    kCheck,    // a law checked with its residual; `passed` tells whether it closes
  };
  Kind kind = Kind::kText;
  std::string text;  // UTF-8, at most kWorkedWidth columns
  bool passed = true;
};

struct WorkedSolution {
  std::string title;  // the problem's name, as its screen names it
  std::vector<WorkedLine> lines;
};

}  // namespace orvex
