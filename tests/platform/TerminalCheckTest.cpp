/*
 * Checks which terminal descriptions are refused and with what message, and how the message about
 * a too-small terminal is fitted to the columns and rows available.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TerminalCheck.h"

namespace orvex {
namespace {

TEST(TerminalCheck, RefusesTerminalsThatCannotShowTheScreen) {
  struct Case {
    TerminalTraits traits;
    // Every refusal must also tell the user to set TERM.
    const char* says;  // a part of the message; empty when the terminal is accepted
  };
  const Case cases[] = {
      {{"xterm-256color", true, true, false}, ""},
      {{"linux", true, true, false}, ""},
      {{"", false, false, false}, "TERM is not set"},
      {{"xyzzy", false, false, false}, "the terminal type \"xyzzy\" is unknown"},
      {{"dumb", true, false, false}, "the terminal type \"dumb\" cannot place the cursor"},
      {{"tty33", true, true, true}, "\"tty33\" cannot place the cursor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.traits.type);
    std::optional<std::string> refusal = TerminalRefusal(c.traits);
    if (*c.says == '\0') {
      EXPECT_FALSE(refusal.has_value()) << *refusal;
      continue;
    }
    ASSERT_TRUE(refusal.has_value());
    EXPECT_NE(refusal->find(c.says), std::string::npos) << *refusal;
    EXPECT_NE(refusal->find("set TERM"), std::string::npos) << *refusal;
  }
}

TEST(TerminalCheck, TheSizeMessageFitsEveryTerminal) {
  struct Case {
    int cols, rows;
    std::vector<std::string> lines;
  };
  // Words wrap to the width while the rows allow; otherwise shorter texts are tried. At 40
  // columns, "ORVEX needs a terminal of at least 80" is 37 characters and adding " columns" would
  // make 45, so it breaks there. At 20x3 the four-line wrap needs too many rows, so "ORVEX needs
  // 80x25" is used; at 10 columns "ORVEX needs" is 11 characters, so "need 80x25" fits instead; 3
  // columns truncate "80x25" to "80x", and 0x0 gives no lines.
  const Case cases[] = {
      {80, 24, {"ORVEX needs a terminal of at least 80 columns and 25 rows"}},
      {40, 10, {"ORVEX needs a terminal of at least 80", "columns and 25 rows"}},
      {20, 5, {"ORVEX needs a", "terminal of at least", "80 columns and 25", "rows"}},
      {20, 3, {"ORVEX needs 80x25"}},
      {12, 2, {"ORVEX needs", "80x25"}},
      {10, 1, {"need 80x25"}},
      {6, 1, {"80x25"}},
      {3, 1, {"80x"}},
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cols) + "x" + std::to_string(c.rows));
    EXPECT_EQ(SizeMessageLines(c.cols, c.rows), c.lines);
  }
}

}  // namespace
}  // namespace orvex
