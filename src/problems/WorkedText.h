#pragma once
// Texts for the worked solutions: quantities with an engineering prefix, and lines of each
// kind.

#include <string>
#include <string_view>

#include "problems/Worked.h"

namespace orvex {

// The value with four significant digits and a unit prefix from p to T: "2.182 mA",
// "666.7 Ω", "-4 V"; outside that span an exponent form ("1.2e-20 A").
std::string ValueText(double value, std::string_view unit);

WorkedLine Heading(std::string text);
WorkedLine Text(std::string text);
WorkedLine Check(std::string text, bool passed);

// The number of columns a UTF-8 text takes (one per character).
int Columns(std::string_view text);

}  // namespace orvex
