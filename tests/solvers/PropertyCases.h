#pragma once
// Random entry texts for property tests of the problem screens, the numbers a screen shows
// parsed back, and the seed of each case so a failure can be replayed: ORVEX_SEED=n runs
// only case n.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Harness.h"
#include "ProjectArt.h"

namespace orvex::testing {

// The seeds to run: ORVEX_SEED alone when it is set, else 1 to `count`.
inline std::vector<std::uint32_t> PropertySeeds(int count) {
  if (const char* seed = std::getenv("ORVEX_SEED")) {
    return {static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10))};
  }
  std::vector<std::uint32_t> seeds;
  for (int i = 1; i <= count; ++i) seeds.push_back(static_cast<std::uint32_t>(i));
  return seeds;
}

// A four-character entry with a value spread log-uniformly over [10^lowest, 10^highest]:
// one or two digits with a unit letter of `letters` (value of each letter in `scales`), or a
// digit with an exponent.
class EntryTexts {
 public:
  explicit EntryTexts(std::uint32_t seed) : random_(seed) {}

  std::string Resistance(bool allowZero) {
    if (allowZero && Chance(0.05)) return "00";
    return Magnitude(-9, 12, "kM", {1e3, 1e6});
  }

  // Volts up to `largest`, either sign, sometimes 0.
  std::string Source(double largest) {
    if (Chance(0.05)) return "0";
    std::string text = Magnitude(-12, static_cast<int>(std::floor(std::log10(largest))), "munp",
                                 {1e-3, 1e-6, 1e-9, 1e-12});
    if (Chance(0.5) && text.size() < 4) text = "-" + text;
    return text;
  }

  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }

 private:
  // d·10^e for a digit d and e from `lowest` to `highest`, written with the unit letter
  // that fits ("470k"), as a plain number ("4700"), or with an exponent ("5E-9").
  std::string Magnitude(int lowest, int highest, std::string_view letters,
                        const std::vector<double>& scales) {
    const int exponent = std::uniform_int_distribution<int>(lowest, highest)(random_);
    const std::string digit = std::to_string(std::uniform_int_distribution<int>(1, 9)(random_));
    for (std::size_t i = 0; i < letters.size(); ++i) {
      const int shift = exponent - static_cast<int>(std::lround(std::log10(scales[i])));
      if (shift >= 0 && shift <= 2) return digit + std::string(shift, '0') + letters[i];
    }
    if (exponent >= 0 && exponent <= 3) return digit + std::string(exponent, '0');
    return digit + "E" + std::to_string(exponent);
  }

  std::mt19937 random_;
};

// A number as a screen shows it ("  1.09V", " 2.181mA", "944.45µV", "-4.00V"), in base
// units; nullopt when the text is not a number with a unit (a marker, say).
inline std::optional<double> ShownValue(std::string_view text, std::string_view unit) {
  const std::string t(text);
  const auto begin = t.find_first_not_of(' ');
  if (begin == std::string::npos) return std::nullopt;
  char* end = nullptr;
  const double number = std::strtod(t.c_str() + begin, &end);
  if (end == t.c_str() + begin) return std::nullopt;
  std::string rest(end);
  while (!rest.empty() && rest.back() == ' ') rest.pop_back();
  if (rest.size() < unit.size() || rest.substr(rest.size() - unit.size()) != unit) {
    return std::nullopt;
  }
  const std::string prefix = rest.substr(0, rest.size() - unit.size());
  static const std::vector<std::pair<std::string, double>> kPrefixes = {
      {"", 1},     {"f", 1e-15}, {"p", 1e-12}, {"n", 1e-9}, {"µ", 1e-6},
      {"m", 1e-3}, {"k", 1e3},   {"M", 1e6},   {"G", 1e9},  {"T", 1e12}};
  for (const auto& [name, scale] : kPrefixes) {
    if (prefix == name) return number * scale;
  }
  return std::nullopt;
}

// True when a shown value (three significant digits at least, cut or rounded; two in the
// exponent form below 10^-15) stands for `exact`; `floor` is the size below which a value
// counts as rounding noise of the others.
inline bool Agrees(double shown, double exact, double floor) {
  const double digits = std::fabs(exact) < 1e-15 ? 0.05 : 0.011;
  return std::fabs(shown - exact) <= digits * std::fabs(exact) + floor;
}

// The project's compiled picture files, compiled once for all the cases of a test run.
inline void InstallProjectArt(Harness& h) {
  static const MemoryFiles kCompiled = [] {
    MemoryFiles files;
    InstallProjectFiles(files);
    return files;
  }();
  for (const auto& [name, bytes] : kCompiled.files) h.machine.files.files[name] = bytes;
}

}  // namespace orvex::testing
