#include "quantities/Resistance.h"

#include <cmath>

#include "core/Cp437.h"
#include "core/Decimal.h"
#include "screen/NumberText.h"
#include "screen/Text.h"

namespace orvex {
namespace {

constexpr float kTenMegaohms = 10000000.0f;

std::string Blanks(int count) {
  return std::string(static_cast<std::size_t>(count), ' ');
}

// The nine-character forms built from the plain text s of a value from 0 up to ten million:
// digits are taken from s and cut, never rounded (3666.667 gives 3.666kΩ). Empty when no
// form applies (a text that begins with the point).
std::string TableForm(const std::string& s) {
  std::size_t point = s.find('.');
  bool hasPoint = point != std::string::npos;
  int n = static_cast<int>(hasPoint ? point : s.size());
  auto part = [&s](int from, int count) {  // characters from position `from`, 1-based
    return s.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(count));
  };
  if (n >= 1 && n <= 3) {
    if (!hasPoint) return Blanks(4 - n) + s + ".000" + "Ω"_cp;
    return Blanks(4 - n) + part(1, n) + "." + part(n + 2, 3) + "Ω"_cp;
  }
  if (n >= 4 && n <= 6) return Blanks(6 - n) + part(1, n - 3) + "." + part(n - 2, 3) + "kΩ"_cp;
  if (n == 7) return "  " + part(1, 1) + "." + part(2, 3) + "MΩ"_cp;
  return "";
}

// Ten million ohms and more, in megaohms in the same nine characters, the digits of the
// exact value cut: 12345678 gives " 12.345MΩ", 123456789 "123.456MΩ", then fewer
// decimals as the integer part grows; from 10^13 ohms on "1.2E+07MΩ".
std::string MegaohmForm(float magnitude) {
  Decimal exact = ExactDecimal(magnitude);
  int integerDigits = exact.PointPosition() - 6;
  std::string number;
  if (integerDigits <= 7) {
    for (int place = exact.PointPosition() - 1; place >= 6; --place) {
      number.push_back(exact.DigitAt(place));
    }
    int decimals = integerDigits <= 3 ? 3 : std::max(0, 6 - integerDigits);
    if (decimals > 0) number += '.';
    for (int place = 5; place > 5 - decimals; --place) number.push_back(exact.DigitAt(place));
  } else {
    int top = exact.PointPosition() - 1;
    std::string exponent = std::to_string(integerDigits - 1);
    if (exponent.size() < 2) exponent.insert(exponent.begin(), '0');
    number = std::string(1, exact.DigitAt(top)) + "." + exact.DigitAt(top - 1) + "E+" + exponent;
  }
  return Blanks(7 - static_cast<int>(number.size())) + number + "MΩ"_cp;
}

// A negative value reads as the form of its magnitude with a "-" in the blank before the
// first digit. A form without a leading blank gives up its last decimal for the sign, so
// the width stays; a form without decimals grows by one character.
std::string WithMinus(std::string form) {
  std::size_t first = form.find_first_not_of(' ');
  if (first > 0) {
    form[first - 1] = '-';
    return form;
  }
  std::size_t unit = form.find_first_not_of("0123456789.");
  std::size_t point = form.find('.');
  bool hasDecimals = point != std::string::npos && point < unit && point + 1 < unit;
  if (hasDecimals) {
    form.erase(unit - 1, 1);
    if (unit - 1 == point + 1) form.erase(point, 1);  // no decimal left: no point either
  }
  return "-" + form;
}

// The text printed at (row, col): empty for values whose magnitude is below 1 (the
// template at col + 3 shows them), except zero.
std::string ResistanceText(float value) {
  float magnitude = std::fabs(value);
  std::string form;
  if (magnitude >= kTenMegaohms) {
    form = MegaohmForm(magnitude);
  } else if (magnitude >= 1 || magnitude == 0) {
    form = TableForm(NumberToText(magnitude).substr(1));
  }
  return value < 0 && !form.empty() ? WithMinus(form) : form;
}

}  // namespace

void ShowResistance(Screen& screen, int row, int col, int fg, int bg, float value) {
  if (value < 1 && value > -1) {
    SetColours(screen, fg, bg);
    MoveCursor(screen, row, value < 0 ? col + 2 : col + 3);
    if (value < 0) PrintText(screen, "-");
    PrintUsing(screen, "#.###Ω"_cp, std::fabs(value));
  }
  std::string text = ResistanceText(value);
  if (!text.empty()) PrintAt(screen, row, col, fg, bg, text);
}

void ShowOhms(Screen& screen, int row, int col, int fg, int bg, float value) {
  // Values below 1 are shown through the "#.###Ω" template here too: a Thevenin
  // resistance of 0.5 Ω must not leave its slot empty.
  ShowResistance(screen, row, col, fg, bg, value);
}

void EchoResistanceText(Screen& screen, std::string& text, int row, int col) {
  std::size_t mega = text.find('m');
  if (mega != std::string::npos) text = text.substr(0, mega) + "M";
  PrintAt(screen, row, col, 15, 0, text + "Ω  "_cp);
}

}  // namespace orvex
