// orvex-keys: shows the key text of every key pressed, as ORVEX reads it, so that a user
// whose terminal sends unusual keys can see what arrives. Esc twice or Ctrl+C leaves.

#include <cstdio>
#include <exception>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/Colours.h"
#include "core/Cp437.h"
#include "core/KeyCodes.h"
#include "platform/KeyDecoder.h"
#include "platform/System.h"
#include "platform/Terminal.h"

namespace orvex {
namespace {

constexpr int kFirstListRow = 4;
constexpr int kListRows = kRows - kFirstListRow + 1;

void Write(CellArray& cells, int row, std::string_view text, int attribute) {
  for (std::size_t i = 0; i < text.size() && i < kCols; ++i) {
    cells[static_cast<std::size_t>(CellIndex(row, 1)) + i] = MakeCell(text[i], attribute);
  }
}

// "0;59  F1", "65  A": the codes of the key text, then the key's name.
std::string Describe(const std::string& key) {
  std::string codes;
  for (char byte : key) {
    if (!codes.empty()) codes += ';';
    codes += std::to_string(static_cast<unsigned char>(byte));
  }
  return codes + "  " + Cp437FromUtf8(KeyName(key));
}

CellArray Draw(const std::vector<std::string>& lines) {
  CellArray cells;
  cells.fill(MakeCell(' ', kPlainAttribute));
  Write(cells, 1, "orvex-keys: the key text ORVEX reads for each key you press", kBrightAttribute);
  Write(cells, 2, "Press Esc twice or Ctrl+C to leave.", kPlainAttribute);
  std::size_t first = lines.size() > kListRows ? lines.size() - kListRows : 0;
  for (std::size_t i = first; i < lines.size(); ++i) {
    Write(cells, kFirstListRow + static_cast<int>(i - first), lines[i], kPlainAttribute);
  }
  return cells;
}

void Run(Terminal& terminal) {
  std::vector<std::string> lines;
  std::string previous;
  for (;;) {
    std::string key = terminal.Poll();
    if (key.empty()) {
      terminal.Present(Draw(lines), CursorState{});
      terminal.WaitForKey(std::numeric_limits<double>::infinity());
      continue;
    }
    if (key == ByteKey(key::kEsc) && previous == key) return;
    lines.push_back(Describe(key));
    previous = key;
  }
}

}  // namespace
}  // namespace orvex

int main() {
  using namespace orvex;
  try {
    SystemClock clock;
    Terminal terminal(clock);
    Run(terminal);
  } catch (const UserInterrupt&) {
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "orvex-keys: %s\n", error.what());
    return 1;
  }
  return 0;
}
