#include "screen/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "screen/Text.h"

namespace orvex {

// Placeholders until the exact conversions land.
std::string NumberToText(float x) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%g", x < 0 ? "" : " ", static_cast<double>(x));
  return text;
}

std::string FormatUsing(std::string_view templ, float x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(x));
  return text + std::string(templ.substr(templ.find_last_of("#") + 1));
}

void PrintUsing(Screen& screen, std::string_view templ, float x) {
  PrintLine(screen, FormatUsing(templ, x));
}

double NumberFromText(std::string_view text) {
  return std::atof(std::string(text).c_str());
}

int RoundToInteger(double x) {
  return static_cast<int>(std::nearbyint(x));
}
int FloorToInteger(double x) {
  return static_cast<int>(std::floor(x));
}

}  // namespace orvex
