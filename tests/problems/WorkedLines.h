#pragma once
// Reading a worked solution in a test: whether it holds a line, and whether every line fits
// the page and every check closes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "problems/Worked.h"
#include "problems/WorkedText.h"

namespace orvex {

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
