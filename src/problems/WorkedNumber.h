#pragma once
// Numbers for worked solutions (UTF-8): a result with a unit prefix chosen by magnitude and
// four significant digits ("8.333 mA", "-2.500 V", "1.000 MΩ"), and the plain form of a
// value put into a formula ("1000", "-5", "3e+06").

#include <string>
#include <string_view>

namespace orvex {

std::string WorkedQuantity(double value, std::string_view unit);
std::string WorkedPlain(double value);

}  // namespace orvex
