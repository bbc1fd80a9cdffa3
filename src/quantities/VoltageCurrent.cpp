#include "quantities/VoltageCurrent.h"

#include <string>

#include "core/Cp437.h"
#include "core/Real.h"
#include "screen/NumberText.h"
#include "screen/Text.h"

namespace orvex {
namespace {

// Band limits as single-precision values, compared strictly: a value just under 1 mA,
// 0.9995 mA, is still shown in milliamperes, and 0.9995 A in amperes.
constexpr float kNanoLimit = 9.991E-7f;
constexpr float kMicroLimit = 0.000999f;
constexpr float kMilliLimit = 0.999f;

enum Band { kNano, kMicro, kMilli, kUnit };

Band BandOf(float value) {
  if (value < kNanoLimit) return kNano;
  if (value < kMicroLimit) return kMicro;
  if (value < kMilliLimit) return kMilli;
  return kUnit;
}

// Multiplies the caller's value into the band's unit, rounded to single precision; a
// product beyond the single range is an overflow error.
void Rescale(float& value, Band band) {
  static constexpr double kFactors[] = {1e9, 1e6, 1e3, 1};
  value = ToSingle(Real(value) * kFactors[band]);
}

// The number's text cut to six characters. The cut never takes digits from the integer
// part or from an exponent form, so the text always reads as the value.
std::string CurrentDigits(const std::string& text) {
  if (text.find('E') != std::string::npos) return text;
  std::size_t integerPart = std::min(text.find('.'), text.size());
  return text.substr(0, std::max<std::size_t>(6, integerPart));
}

void ShowVoltageThrough(Screen& screen, int row, int col, int fg, int bg, float& value,
                        const char* const (&voltTemplates)[4]) {
  static const char* const kSubVolt[] = {"###.##nV", "###.##µV", "###.##mV"};
  SetColours(screen, fg, bg);
  MoveCursor(screen, row, col);
  Band band = BandOf(value);
  Rescale(value, band);
  if (band != kUnit) {
    PrintUsing(screen, Cp437FromUtf8(kSubVolt[band]), value);
    return;
  }
  int decade = value < 10 ? 0 : value < 100 ? 1 : value < 1000 ? 2 : 3;
  PrintUsing(screen, voltTemplates[decade], value);
}

}  // namespace

void ShowCurrent(Screen& screen, int row, int col, int fg, int bg, float& value) {
  static const char* const kUnits[] = {"nA", "µA", "mA", "A"};
  SetColours(screen, fg, bg);
  MoveCursor(screen, row, col);
  Band band = BandOf(value);
  Rescale(value, band);
  std::string text = CurrentDigits(NumberToText(value)) + Cp437FromUtf8(kUnits[band]);
  PrintAt(screen, row, col, fg, bg, text);
}

void ShowVoltage(Screen& screen, int row, int col, int fg, int bg, float& value) {
  static const char* const kVolts[] = {"####.##V", "####.##V", "####.##V", "####.##V"};
  ShowVoltageThrough(screen, row, col, fg, bg, value, kVolts);
}

void ShowVoltageLeft(Screen& screen, int row, int col, int fg, int bg, float& value) {
  static const char* const kVolts[] = {"#.##V    ", "##.##V   ", "###.##V  ", "####.##V"};
  ShowVoltageThrough(screen, row, col, fg, bg, value, kVolts);
}

}  // namespace orvex
