#include "problems/WorkedText.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace orvex {
namespace {

struct Prefix {
  double scale;
  const char* name;
};

constexpr std::array<Prefix, 9> kPrefixes = {{{1e12, "T"},
                                              {1e9, "G"},
                                              {1e6, "M"},
                                              {1e3, "k"},
                                              {1, ""},
                                              {1e-3, "m"},
                                              {1e-6, "µ"},
                                              {1e-9, "n"},
                                              {1e-12, "p"}}};

std::string Number(double value, const char* format) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), format, value);
  return text.data();
}

}  // namespace

std::string ValueText(double value, std::string_view unit) {
  if (value == 0) return "0 " + std::string(unit);
  for (std::size_t i = 0; i < kPrefixes.size(); ++i) {
    const double scaled = value / kPrefixes[i].scale;
    if (std::fabs(scaled) < 1) continue;
    if (std::fabs(scaled) >= 1000) break;  // beyond the largest prefix
    std::string digits = Number(scaled, "%.4g");
    // Rounding to four digits may carry into the next prefix: 999.96 k is 1 M.
    if (std::fabs(std::stod(digits)) >= 1000 && i > 0) {
      --i;
      digits = Number(value / kPrefixes[i].scale, "%.4g");
    }
    return digits + " " + kPrefixes[i].name + std::string(unit);
  }
  return Number(value, "%.3e") + " " + std::string(unit);
}

WorkedLine Heading(std::string text) {
  return {WorkedLine::Kind::kHeading, std::move(text), true};
}
WorkedLine Text(std::string text) {
  return {WorkedLine::Kind::kText, std::move(text), true};
}
WorkedLine Check(std::string text, bool passed) {
  return {WorkedLine::Kind::kCheck, std::move(text), passed};
}

int Columns(std::string_view text) {
  int columns = 0;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++columns;
  }
  return columns;
}

}  // namespace orvex
