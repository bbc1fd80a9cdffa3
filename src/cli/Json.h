#pragma once
// The pieces of JSON output: strings with their escapes and exact numbers.

#include <cstdio>
#include <string_view>

namespace orvex::cli {

void JsonString(std::FILE* out, std::string_view text);

// Seventeen significant digits: the double reads back exactly.
void JsonNumber(std::FILE* out, double value);

}  // namespace orvex::cli
