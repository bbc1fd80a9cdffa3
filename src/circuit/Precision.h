#pragma once
// How much rounding the engine lets a result carry before it refuses the network.

#include <limits>

namespace orvex::circuit {

// The largest rounding error of a result, as a share of the network's largest value of its
// kind (voltage, current), so that every value printed to four digits is right.
inline constexpr double kMostRounding = 1e-4;
// The rounding of one entry of the matrix, its factors or a computed quantity.
inline constexpr double kEntryRounding = 4 * std::numeric_limits<double>::epsilon();

// Throws the PrecisionError of a network whose conductances span too many decades for double
// precision to resolve.
[[noreturn]] void ThrowPrecisionLost();

}  // namespace orvex::circuit
