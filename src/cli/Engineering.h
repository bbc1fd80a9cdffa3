#pragma once
// Numbers in engineering units for listings: six significant digits and an SI prefix,
// e.g. "4.7 kohm", "-1.66667 mA", "0 V".

#include <string>
#include <string_view>

namespace orvex::cli {

std::string Engineering(double value, std::string_view unit);

}  // namespace orvex::cli
