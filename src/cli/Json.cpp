/*
 * Writes JSON string literals with quotes, backslashes and control bytes escaped, and numbers
 * printed with %.17g.
 */
#include "cli/Json.h"

namespace orvex::cli {

void JsonString(std::FILE* out, std::string_view text) {
  std::fputc('"', out);
  for (char c : text) {
    if (c == '"' || c == '\\') {
      std::fputc('\\', out);
      std::fputc(c, out);
    } else if (static_cast<unsigned char>(c) < 0x20) {
      std::fprintf(out, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
    } else {
      std::fputc(c, out);
    }
  }
  std::fputc('"', out);
}

void JsonNumber(std::FILE* out, double value) {
  std::fprintf(out, "%.17g", value);
}

}  // namespace orvex::cli
