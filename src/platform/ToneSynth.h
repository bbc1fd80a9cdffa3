#pragma once
// The speaker's waveform: square waves with band-limited edges and short fade-in and
// fade-out ramps, so tones sound like the PC speaker without harsh clicks. The waveform is a
// pure function of time, so any stretch of it can be rendered on its own and measured.

#include <cstdint>
#include <span>

namespace orvex {

struct ScheduledTone {
  double frequency;  // hertz
  double start;      // seconds on the program's clock
  double end;
};

inline constexpr double kSynthRate = 48000;   // samples a second
inline constexpr double kSynthLevel = 0.3;    // peak level, a share of full scale
inline constexpr double kSynthRamp = 0.0015;  // fade-in and fade-out, seconds

// Fills `out` with the waveform of `tones` from time `start` on, one sample every
// 1/sampleRate seconds; silence where no tone sounds.
void RenderTones(std::span<const ScheduledTone> tones, double start, double sampleRate,
                 std::span<std::int16_t> out);

}  // namespace orvex
