#pragma once
// Reading a worked solution in a test: whether it holds a line, and whether every line fits
// the page and every check closes; the conventions a run of random cases takes in turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "problems/Convention.h"
#include "problems/Worked.h"
#include "problems/WorkedText.h"

namespace orvex {

// The convention of the i-th of a run of random cases: both in turn, since every check must
// close in either.
inline CurrentConvention ConventionOf(std::uint64_t i) {
  return i % 2 == 0 ? CurrentConvention::kElectronFlow : CurrentConvention::kConventional;
}

// A line whose whole text is `text`.
inline bool HasLine(const WorkedSolution& w, const std::string& text) {
  return std::any_of(w.lines.begin(), w.lines.end(),
                     [&](const WorkedLine& line) { return line.text == text; });
}

// A line that contains `part`.
inline bool HasLineWith(const WorkedSolution& w, const std::string& part) {
  return std::any_of(w.lines.begin(), w.lines.end(), [&](const WorkedLine& line) {
    return line.text.find(part) != std::string::npos;
  });
}

// Every line fits the page and writes its products with "∙", and every check passes;
// returns the number of checks.
inline int ExpectFitsAndCloses(const WorkedSolution& w) {
  int checks = 0;
  for (const WorkedLine& line : w.lines) {
    EXPECT_LE(Columns(line.text), kWorkedWidth) << line.text;
    for (const char* sign : {"×", "·"}) {
      EXPECT_EQ(line.text.find(sign), std::string::npos) << line.text;
    }
    if (line.kind == WorkedLine::Kind::kCheck) {
      ++checks;
      EXPECT_TRUE(line.passed) << line.text;
    }
  }
  return checks;
}

}  // namespace orvex
