#include "quantities/ValueEntry.h"

#include "screen/Keys.h"
#include "screen/NumberText.h"
#include "screen/Text.h"

namespace orvex {

// Placeholders until the field editor lands: typed characters up to Enter.
void EditField(Console& console, int row, int col, int width, int fg, int bg, std::string_view,
               std::string& text) {
  text.clear();
  PrintAt(console.screen, row, col, fg, bg, std::string(static_cast<std::size_t>(width), ' '));
  for (;;) {
    std::string key = WaitKey(console);
    if (key == "\r") return;
    if (key.size() == 1 && static_cast<int>(text.size()) < width) {
      text += key;
      PrintAt(console.screen, row, col, fg, bg, text);
    }
  }
}

void EnterResistance(Console& console, std::string& text, int row, int col, int width, int fg,
                     int bg, float& value) {
  do {
    EditField(console, row, col, width, fg, bg, "", text);
  } while (text.empty() || text == "0");
  double number = NumberFromText(text);
  char last = text.back();
  if (last == 'k' || last == 'K') number *= 1000;
  if (last == 'm' || last == 'M') number *= 1000000;
  value = static_cast<float>(number);
}

void EnterSourceValue(Console& console, std::string& text, int row, int col, int width, int fg,
                      int bg, float& value) {
  do {
    EditField(console, row, col, width, fg, bg, "", text);
  } while (text.empty());
  value = static_cast<float>(NumberFromText(text));
}

}  // namespace orvex
