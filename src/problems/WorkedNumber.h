#pragma once
// The number texts of every worked solution (UTF-8), one form for all problems, as a lab
// report writes them: four significant digits with their trailing zeros ("2.500 V",
// "500.0 Ω", "10.00 V"), a unit prefix from f to T that leaves one to three digits before
// the point ("8.333 mA", "1.000 kΩ"), the ASCII minus ("-6.667 mA") and a blank before the
// unit. Exactly zero reads "0 V". Magnitudes beyond the prefixes take an exponent
// ("1.234e-18 A").
//
// A prefix belongs to the unit it stands on, so a squared unit squares it: 3e6 Ω² is
// 3 (kΩ)², "3.000 kΩ²", as 1 kΩ∙3 kΩ gives it; its number may then reach 999999 ("366700 Ω²").
// A percentage takes no prefix ("0.01234 %").

#include <string>
#include <string_view>

namespace orvex {

std::string WorkedQuantity(double value, std::string_view unit);

// A value put into a formula: as WorkedQuantity, a negative one in brackets so that it reads
// as one term after an operator ("4.000 V - (-6.000 V)").
std::string WorkedTerm(double value, std::string_view unit);

// What is left over when a check's sum is formed, in two significant digits with an
// exponent, the size rounding leaves ("2.2e-16 V"); exactly zero reads "0 V".
std::string ResidualText(double residual, std::string_view unit);

}  // namespace orvex
