#include "quantities/QuantityText.h"

#include <cmath>
#include <optional>

#include "core/Cp437.h"
#include "core/Decimal.h"
#include "core/RuntimeError.h"
#include "screen/NumberText.h"
#include "screen/Text.h"

namespace orvex {
namespace {

// Unit prefixes by power of 1000, from femto (10^-15) to tera (10^12).
constexpr int kLowestPower = -5;
constexpr int kHighestPower = 4;

std::string PrefixOf(int power) {
  static const char* const kPrefixes[] = {"f", "p", "n", "µ", "m", "", "k", "M", "G", "T"};
  return Cp437FromUtf8(kPrefixes[power - kLowestPower]);
}

// The smallest magnitude a prefix shows with three significant digits; anything smaller
// (but not zero) takes the exponent form.
constexpr float kSmallestPlain = 0.999e-15f;

// Below one unit the band limits are single-precision values compared strictly: a value just
// under a limit is shown in the smaller unit, where its rounded number stays below 1000.
int SubUnitPower(float magnitude) {
  if (magnitude < 0.999e-12f) return -5;
  if (magnitude < 0.999e-9f) return -4;
  if (magnitude < 9.991E-7f) return -3;
  if (magnitude < 0.000999f) return -2;
  return -1;
}

// The value in units of 1000^power, the product or quotient rounded to single precision.
float Scaled(float value, int power) {
  static constexpr double kPowers[] = {1e15, 1e12, 1e9, 1e6, 1e3, 1, 1e3, 1e6, 1e9, 1e12};
  double factor = kPowers[power - kLowestPower];
  return static_cast<float>(power < 0 ? value * factor : value / factor);
}

// The decimals of a text: the run of digits after its point, up to the unit.
struct DecimalRun {
  std::size_t point;
  std::size_t end;
};

std::optional<DecimalRun> DecimalsOf(const std::string& text) {
  std::size_t point = text.find('.');
  if (point == std::string::npos) return std::nullopt;
  return DecimalRun{point, text.find_first_not_of("0123456789", point + 1)};
}

// Shortens a text to the width: padding blanks go first, then decimals from the right (cut,
// never rounded); a point left without decimals goes too.
std::string Fit(std::string text, int width) {
  const auto room = static_cast<std::size_t>(width);
  while (text.size() > room && text.back() == ' ') text.pop_back();
  while (text.size() > room && text.front() == ' ') text.erase(0, 1);
  while (text.size() > room) {
    std::optional<DecimalRun> run = DecimalsOf(text);
    if (!run) break;
    if (run->end > run->point + 1) text.erase(run->end - 1, 1);
    if (run->end <= run->point + 2) text.erase(run->point, 1);
  }
  if (text.size() > room) throw RuntimeError(ErrorCode::kIllegalFunctionCall);
  return text;
}

void CheckWidth(int width) {
  if (width < kNarrowestSlot) throw RuntimeError(ErrorCode::kIllegalFunctionCall);
}

// A blank or "-", a mantissa of up to four digits, "E", the exponent's sign and two digits,
// then the base unit: for magnitudes no prefix reaches.
std::string ExponentText(float value, std::string_view unit, int width) {
  const std::string sign = value < 0 ? "-" : " ";
  const Decimal exact = ExactDecimal(value);
  for (int digits = 4; digits >= 1; --digits) {
    Decimal rounded = RoundToDigits(exact, digits);
    std::string mantissa = rounded.digits;
    mantissa.resize(static_cast<std::size_t>(digits), '0');
    if (digits > 1) mantissa.insert(1, ".");
    const int exponent = rounded.PointPosition() - 1;
    std::string power = std::to_string(std::abs(exponent));
    if (power.size() < 2) power.insert(0, "0");
    std::string text = sign + mantissa + (exponent < 0 ? "E-" : "E+") + power + std::string(unit);
    if (text.size() <= static_cast<std::size_t>(width)) return text;
    // A positive value may give up its leading blank for a digit.
    if (value >= 0 && text.size() - 1 <= static_cast<std::size_t>(width)) return text.substr(1);
  }
  return Fit(sign + "1E+00" + std::string(unit), width);
}

// The number with `decimals` decimals, rounded half-up on its exact value, without blanks.
std::string Fixed(float value, int decimals) {
  std::string templ = std::string(12, '#');
  if (decimals > 0) templ += "." + std::string(static_cast<std::size_t>(decimals), '#');
  std::string text = FormatUsing(templ, value);
  return text.substr(text.find_first_not_of(' '));
}

int IntegerDigits(const std::string& number) {
  std::size_t end = std::min(number.find('.'), number.size());
  return static_cast<int>(end) - (number[0] == '-' ? 1 : 0);
}

// ---- Currents ------------------------------------------------------------------------

// The power of 1000 for a current of at least 0.999 A: amperes below 1000, then kA up to TA,
// whose number may reach four digits. None beyond.
std::optional<int> UpperCurrentPower(float magnitude) {
  int power = 0;
  while (power < kHighestPower && Scaled(magnitude, power) >= 1000) ++power;
  if (Scaled(magnitude, power) >= 10000) return std::nullopt;
  return power;
}

// ---- Voltages ------------------------------------------------------------------------

struct Band {
  float number;  // the value in the band's unit
  int power;
};

// The band of a voltage shown with two decimals: the sub-volt bands, volts while the rounded
// number has at most four integer digits, then kV up to TV with at most three (four for
// TV). Zero is shown in nanovolts. None outside the prefixes' reach.
std::optional<Band> VoltageBand(float volts) {
  const float magnitude = std::fabs(volts);
  if (magnitude == 0) return Band{0, -3};
  if (magnitude < kSmallestPlain) return std::nullopt;
  if (magnitude < 0.999f) {
    int power = SubUnitPower(magnitude);
    return Band{Scaled(volts, power), power};
  }
  for (int power = 0; power <= kHighestPower; ++power) {
    float number = Scaled(volts, power);
    if (std::fabs(number) >= 100000) continue;  // far beyond this prefix
    int most = power == 0 || power == kHighestPower ? 4 : 3;
    if (IntegerDigits(Fixed(number, 2)) <= most) return Band{number, power};
  }
  return std::nullopt;
}

std::string VoltageUnit(int power) {
  return PrefixOf(power) + "V";
}

// ---- Resistances ---------------------------------------------------------------------

// The nine-character forms of the ohm band built from the plain text s of a value from 1 to
// 999.9999: whole ohms get ".000", a fraction keeps up to three digits, cut.
std::string OhmForm(const std::string& s) {
  std::size_t point = s.find('.');
  if (point == std::string::npos) return Filled(4 - static_cast<int>(s.size())) + s + ".000Ω"_cp;
  const int n = static_cast<int>(point);
  return Filled(4 - n) + s.substr(0, point) + "." + s.substr(point + 1, 3) + "Ω"_cp;
}

// Seven significant digits of the magnitude in units of 1000^power: up to three integer
// digits right-aligned in three columns and three decimals, or four integer digits and two
// decimals; the digits beyond are cut.
std::string PrefixForm(const Decimal& digits, int power) {
  const int low = 3 * power;
  const int integerDigits = digits.PointPosition() - low;
  std::string text = Filled(3 - integerDigits);
  for (int place = digits.PointPosition() - 1; place >= low; --place) {
    text.push_back(digits.DigitAt(place));
  }
  text += '.';
  const int decimals = integerDigits <= 3 ? 3 : 2;
  for (int place = low - 1; place >= low - decimals; --place) text.push_back(digits.DigitAt(place));
  return text + PrefixOf(power) + "Ω"_cp;
}

// A negative value reads as the form of its magnitude with a "-" in the blank before the
// first digit. A form without a leading blank gives up its last decimal for the sign, so the
// width stays.
std::string WithMinus(std::string form) {
  std::size_t first = form.find_first_not_of(' ');
  if (first > 0) {
    form[first - 1] = '-';
    return form;
  }
  std::optional<DecimalRun> run = DecimalsOf(form);
  if (run && run->end > run->point + 1) {
    form.erase(run->end - 1, 1);
    if (run->end == run->point + 2) form.erase(run->point, 1);
  }
  return "-" + form;
}

// The form of a magnitude: the ohm band from 1 Ω to below 1 kΩ, prefixes from fΩ to TΩ on
// either side, by the integer digits of its seven-digit rounding.
std::optional<std::string> MagnitudeForm(float magnitude) {
  if (magnitude == 0) return OhmForm("0");
  const Decimal digits = RoundToDigits(ExactDecimal(magnitude), 7);
  const int integerDigits = digits.PointPosition();
  if (integerDigits >= 1 && integerDigits <= 3) return OhmForm(NumberToText(magnitude).substr(1));
  const int power = static_cast<int>(std::floor((integerDigits - 1) / 3.0));
  if (power < kLowestPower) return std::nullopt;
  if (power <= kHighestPower) return PrefixForm(digits, power);
  if (integerDigits == 3 * kHighestPower + 4) return PrefixForm(digits, kHighestPower);
  return std::nullopt;
}

}  // namespace

std::string CurrentText(float amperes, int width) {
  CheckWidth(width);
  if (amperes == 0) amperes = 0;  // no minus zero
  const float magnitude = std::fabs(amperes);
  std::optional<int> power;
  if (magnitude == 0) {
    power = -3;
  } else if (magnitude < kSmallestPlain) {
    power = std::nullopt;
  } else if (magnitude < 0.999f) {
    power = SubUnitPower(magnitude);
  } else {
    power = UpperCurrentPower(magnitude);
  }
  if (!power) return ExponentText(amperes, "A", width);
  std::string number = NumberToText(Scaled(amperes, *power)).substr(0, 6);
  if (number.back() == '.') number.pop_back();
  return Fit(number + PrefixOf(*power) + "A", width);
}

std::string VoltageText(float volts, int width) {
  CheckWidth(width);
  if (volts == 0) volts = 0;
  std::optional<Band> band = VoltageBand(volts);
  if (!band) return ExponentText(volts, "V", width);
  std::string text = Fixed(band->number, 2) + VoltageUnit(band->power);
  return Fit(Filled(kVoltageTextWidth - static_cast<int>(text.size())) + text, width);
}

std::string VoltageLeftText(float volts, int width) {
  CheckWidth(width);
  if (volts == 0) volts = 0;
  std::optional<Band> band = VoltageBand(volts);
  if (!band || band->power < 0) return VoltageText(volts, width);
  std::string number = Fixed(band->number, 2);
  std::string text = number + VoltageUnit(band->power);
  if (band->power == 0 && IntegerDigits(number) == 4) return Fit(text, width);
  return Fit(text + Filled(kVoltageLeftTextWidth - static_cast<int>(text.size())), width);
}

std::string ResistanceText(float ohms, int width) {
  CheckWidth(width);
  if (ohms == 0) ohms = 0;
  std::optional<std::string> form = MagnitudeForm(std::fabs(ohms));
  if (!form) return ExponentText(ohms, "Ω"_cp, width);
  return Fit(ohms < 0 ? WithMinus(*form) : *form, width);
}

std::string MarkerText(std::string_view marker, int width) {
  if (marker.size() > static_cast<std::size_t>(width)) {
    throw RuntimeError(ErrorCode::kIllegalFunctionCall);
  }
  return std::string(marker) + Filled(width - static_cast<int>(marker.size()));
}

}  // namespace orvex
