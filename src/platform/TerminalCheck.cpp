/*
 * Decides from a terminal's traits whether the program can run on it, naming the reason when it
 * cannot. It also builds the too-small message by greedy word wrap: the full sentence first, then
 * each shorter form in turn, and at last the bare size cut to the width. Both work only on their
 * arguments.
 */
#include "platform/TerminalCheck.h"

#include <sstream>

namespace orvex {
namespace {

constexpr const char* kSizeSentence = "ORVEX needs a terminal of at least 80 columns and 25 rows";
constexpr const char* kShortForms[] = {"ORVEX needs 80x25", "need 80x25", "80x25"};

// The words of `text` in lines of at most `width` characters; a word longer than the width
// makes the wrap fail (empty result).
std::vector<std::string> Wrap(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word;
  std::string line;
  while (words >> word) {
    if (static_cast<int>(word.size()) > width) return {};
    if (line.empty()) {
      line = word;
    } else if (static_cast<int>(line.size() + 1 + word.size()) <= width) {
      line += " " + word;
    } else {
      lines.push_back(line);
      line = word;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

std::optional<std::string> TerminalRefusal(const TerminalTraits& traits) {
  const std::string advice =
      "; run ORVEX in a full-screen terminal such as xterm, or set TERM to the type of yours";
  if (traits.type.empty()) return "TERM is not set, so the terminal's type is unknown" + advice;
  std::string type = "the terminal type \"" + traits.type + "\"";
  if (!traits.described) return type + " is unknown on this system" + advice;
  if (traits.hardcopy || !traits.placesCursor) {
    return type + " cannot place the cursor on the screen, which ORVEX needs to draw" + advice;
  }
  return std::nullopt;
}

std::vector<std::string> SizeMessageLines(int cols, int rows) {
  if (cols <= 0 || rows <= 0) return {};
  std::vector<std::string> lines = Wrap(kSizeSentence, cols);
  if (!lines.empty() && static_cast<int>(lines.size()) <= rows) return lines;
  for (const char* form : kShortForms) {
    lines = Wrap(form, cols);
    if (!lines.empty() && static_cast<int>(lines.size()) <= rows) return lines;
  }
  // Nothing wrapped within the width, so the bare size is cut instead: cols 3 gives "80x", a
  // single line, which any rows ≥ 1 allows.
  return {std::string("80x25").substr(0, static_cast<std::size_t>(cols))};
}

}  // namespace orvex
