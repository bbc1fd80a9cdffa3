#pragma once
// The words a result's slot shows instead of a number when the result has no value in this
// pass. The screens print them; the worked pages and the command line name failures by them.

namespace orvex {

// A zero arm makes a conversion's result an open circuit.
inline constexpr const char* kOpenMarker = "open";
// A zero sum of resistances shorts the source.
inline constexpr const char* kShortMarker = "short";
// Any other failure: a division by zero, a value beyond single precision, a failed input.
inline constexpr const char* kNoValueMarker = "---";

}  // namespace orvex
