#pragma once
// Random entries for property tests of the problem screens, and reading shown numbers back.
// Entries fit four-character fields and spread their magnitudes log-uniformly from 1e-12 to
// 1e12 (a unit letter or an exponent), with both signs and some zeros. Each test's seeds come
// from ORVEX_SEED (one seed, to replay a failure) or from a fixed list.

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
#include "core/Cp437.h"
#include "quantities/ValueEntry.h"

namespace orvex::testing {

// The seeds to run: ORVEX_SEED alone when it is set, else `count` fixed ones.
inline std::vector<std::uint64_t> EntrySeeds(int count) {
  if (const char* seed = std::getenv("ORVEX_SEED")) return {std::strtoull(seed, nullptr, 10)};
  std::vector<std::uint64_t> seeds;
  for (int i = 1; i <= count; ++i) seeds.push_back(0x5EED0000u + static_cast<std::uint64_t>(i));
  return seeds;
}

struct RandomEntry {
  std::string text;  // as typed
  float value = 0;   // as the field takes it
};

// A text the field accepts: a zero now and then, else a digit or two with an exponent or,
// where the field has them, a unit letter; negative when `negatives` allows.
inline RandomEntry RandomValue(std::mt19937_64& rng, FieldKind kind, bool negatives,
                               double maxValue = 1e30) {
  std::uniform_int_distribution<int> pick(0, 99);
  for (;;) {
    std::string text;
    if (pick(rng) < 6) {
      text = "00";
    } else {
      const int exponent = std::uniform_int_distribution<int>(-12, 12)(rng);
      const int digits = std::uniform_int_distribution<int>(1, 99)(rng);
      const bool negative = negatives && pick(rng) < 35;
      const std::string sign = negative ? "-" : "";
      const bool letter = pick(rng) < 50;
      if (letter && kind == FieldKind::kSource && exponent < 0 && exponent >= -12) {
        static const char kLetters[] = {'p', 'n', 'u', 'm'};
        const int group = (exponent + 12) / 3;  // p n u m
        const int shift = (exponent + 12) % 3;  // 1, 10 or 100 of the unit
        text = sign + std::to_string(digits % 10 == 0 ? 1 : digits % 10) +
               std::string(static_cast<std::size_t>(shift), '0') +
               kLetters[static_cast<std::size_t>(group)];
      } else if (letter && kind == FieldKind::kResistance && exponent >= 3 && exponent < 9) {
        const char unit = exponent < 6 ? 'k' : 'M';
        text = sign + std::to_string(digits) + unit;
      } else {
        text = sign + std::to_string(digits % 10 == 0 ? 7 : digits % 10) + "e" +
               std::to_string(exponent);
      }
    }
    if (text.size() > 4) continue;
    const EntryCheck check = CheckEntry(text, kind);
    if (!check.accepted || std::fabs(check.value) > maxValue) continue;
    return {text, static_cast<float>(check.value)};
  }
}

// A number shown on screen (UTF-8, blanks around it), its unit prefix applied; nothing when
// the text is not a number with that unit. `lastDigit` is the place of its last digit, in
// base units: how far the text may be from the value it shows.
struct ShownNumber {
  double value = 0;
  double lastDigit = 0;
};

inline std::optional<ShownNumber> ReadShown(std::string_view shown, std::string_view unit) {
  std::u32string text = DecodeUtf8(shown);
  while (!text.empty() && text.back() == U' ') text.pop_back();
  std::size_t start = 0;
  while (start < text.size() && text[start] == U' ') ++start;
  text = text.substr(start);
  const std::u32string unitText = DecodeUtf8(unit);
  if (text.size() <= unitText.size() || text.substr(text.size() - unitText.size()) != unitText) {
    return std::nullopt;
  }
  text.resize(text.size() - unitText.size());
  double scale = 1;
  static const std::pair<char32_t, double> kPrefixes[] = {
      {U'f', 1e-15}, {U'p', 1e-12}, {U'n', 1e-9}, {U'µ', 1e-6}, {U'm', 1e-3},
      {U'k', 1e3},   {U'M', 1e6},   {U'G', 1e9},  {U'T', 1e12}};
  for (const auto& [prefix, factor] : kPrefixes) {
    if (!text.empty() && text.back() == prefix) {
      scale = factor;
      text.pop_back();
      break;
    }
  }
  std::string number;
  for (char32_t c : text) {
    if (c > 127) return std::nullopt;
    number += static_cast<char>(c);
  }
  // Outside the prefixes' span the number has an exponent: "1.154E-18".
  int exponent = 0;
  if (const std::size_t e = number.find('E'); e != std::string::npos) {
    exponent = std::atoi(number.c_str() + e + 1);
    number.resize(e);
  }
  if (number.empty() || number.find_first_not_of("+-.0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const std::size_t point = number.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
  const double power = std::pow(10.0, exponent) * scale;
  return ShownNumber{std::strtod(number.c_str(), nullptr) * power,
                     std::pow(10.0, -decimals) * power};
}

// The shown text reads as `expected` to its last digit (cut or rounded), allowing `slack`
// for what single-precision storage may lose, and keeps at least three significant digits
// between 1e-15 and 1e15 (outside that span the texts take an exponent and may be shorter).
inline void ExpectShows(std::string_view shown, std::string_view unit, double expected,
                        double slack, std::string_view what) {
  const std::optional<ShownNumber> number = ReadShown(shown, unit);
  ASSERT_TRUE(number.has_value()) << what << " shows \"" << shown << "\"";
  EXPECT_LE(std::fabs(number->value - expected), number->lastDigit + slack)
      << what << " shows \"" << shown << "\" for " << expected;
  const double magnitude = std::fabs(number->value);
  if (magnitude >= 1e-15 && magnitude < 1e15) {
    EXPECT_LE(number->lastDigit, std::fabs(number->value) / 99)
        << what << " shows \"" << shown << "\": fewer than three significant digits";
  }
}

}  // namespace orvex::testing
