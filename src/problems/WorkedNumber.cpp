#include "problems/WorkedNumber.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace orvex {

std::string WorkedQuantity(double value, std::string_view unit) {
  struct Prefix {
    double scale;
    const char* text;
  };
  static constexpr std::array<Prefix, 9> kPrefixes = {{{1e12, "T"},
                                                       {1e9, "G"},
                                                       {1e6, "M"},
                                                       {1e3, "k"},
                                                       {1, ""},
                                                       {1e-3, "m"},
                                                       {1e-6, "µ"},
                                                       {1e-9, "n"},
                                                       {1e-12, "p"}}};
  char text[48];
  const double magnitude = std::fabs(value);
  if (magnitude == 0 || !std::isfinite(value)) {
    std::snprintf(text, sizeof text, "%g ", value);
    return text + std::string(unit);
  }
  for (const Prefix& prefix : kPrefixes) {
    // The last prefix takes everything smaller, the first everything larger.
    if (magnitude >= prefix.scale * 0.99995 || &prefix == &kPrefixes.back()) {
      const double scaled = value / prefix.scale;
      if (std::fabs(scaled) >= 1e4 || std::fabs(scaled) < 1e-3) break;
      const int decimals = std::fabs(scaled) >= 99.995 ? 1 : std::fabs(scaled) >= 9.9995 ? 2 : 3;
      std::snprintf(text, sizeof text, "%.*f %s", decimals, scaled, prefix.text);
      return text + std::string(unit);
    }
  }
  std::snprintf(text, sizeof text, "%.3e ", value);
  return text + std::string(unit);
}

std::string WorkedPlain(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.5g", value);
  return text;
}

}  // namespace orvex
