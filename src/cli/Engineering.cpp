/*
 * Formats a value with six significant digits and an SI prefix, falling back to plain %g output
 * for zero, non-finite or out-of-range magnitudes.
 */
#include "cli/Engineering.h"

#include <cmath>
#include <cstdio>

namespace orvex::cli {

std::string Engineering(double value, std::string_view unit) {
  static constexpr const char* kPrefixes[] = {"f", "p", "n", "u", "m", "", "k", "M", "G", "T"};
  constexpr int kUnitIndex = 5;
  char text[64];
  if (value == 0.0 || !std::isfinite(value)) {
    std::snprintf(text, sizeof text, "%g %.*s", value, static_cast<int>(unit.size()), unit.data());
    return text;
  }
  // Each prefix covers three decades: 0.0047 gives log10 about -2.33, floor(-0.78) is -1, so index
  // 4, the m prefix, and 4.7 is printed.
  int index = kUnitIndex + static_cast<int>(std::floor(std::log10(std::fabs(value)) / 3.0));
  if (index < 0 || index > 9) {
    std::snprintf(text, sizeof text, "%.6g %.*s", value, static_cast<int>(unit.size()),
                  unit.data());
    return text;
  }
  double scaled = value / std::pow(1000.0, index - kUnitIndex);
  // Rounding to six digits can carry into the next prefix (999.9999 -> 1000).
  std::snprintf(text, sizeof text, "%.6g", scaled);
  // Reparsing the printed digits catches the carry; at T there is no larger prefix, so 1000 T
  // stays.
  if (std::fabs(std::strtod(text, nullptr)) >= 1000.0 && index < 9) {
    ++index;
    scaled /= 1000.0;
  }
  std::snprintf(text, sizeof text, "%.6g %s%.*s", scaled, kPrefixes[index],
                static_cast<int>(unit.size()), unit.data());
  return text;
}

}  // namespace orvex::cli
