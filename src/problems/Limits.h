#pragma once
// Limits the problems put on their inputs.

namespace orvex {

// The largest source voltage the Thevenin-Norton, bridge and superposition problems take, in
// volts: a larger entry is asked for again. There is no lower limit.
inline constexpr float kMaxSourceVolts = 600;

}  // namespace orvex
