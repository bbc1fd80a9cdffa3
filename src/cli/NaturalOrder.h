#pragma once
// Natural order of names: runs of digits compare by their number, so n2 comes before n10;
// letters compare without regard to case.

#include <string_view>

namespace orvex::cli {

bool NaturalLess(std::string_view a, std::string_view b);

}  // namespace orvex::cli
