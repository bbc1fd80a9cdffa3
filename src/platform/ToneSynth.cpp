#include "platform/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvex {
namespace {

// Smooths the jump of a naive square wave at a phase wrap (polynomial band-limited step):
// `t` is the phase (0-1) measured from the jump, `dt` the phase advance per sample.
double StepCorrection(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// A square wave of period 1 at phase `phase` (high for the first half), band-limited.
double Square(double phase, double dt) {
  double naive = phase < 0.5 ? 1.0 : -1.0;
  double fall = phase + 0.5;
  fall -= std::floor(fall);
  return naive + StepCorrection(phase, dt) - StepCorrection(fall, dt);
}

// Raised-cosine fade at both ends of a tone; the ramps never take more than a quarter of it.
double Envelope(const ScheduledTone& tone, double t) {
  double ramp = std::min(kSynthRamp, (tone.end - tone.start) / 4);
  double edge = std::min(t - tone.start, tone.end - t);
  if (edge >= ramp) return 1;
  if (edge <= 0) return 0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * edge / ramp);
}

void RenderTone(const ScheduledTone& tone, double start, double sampleRate,
                std::span<std::int16_t> out) {
  double dt = tone.frequency / sampleRate;
  if (dt <= 0 || dt >= 0.5) return;  // a rest, or above what the sample rate can carry
  auto first = static_cast<std::ptrdiff_t>(std::ceil((tone.start - start) * sampleRate));
  auto last = static_cast<std::ptrdiff_t>(std::ceil((tone.end - start) * sampleRate));
  first = std::max<std::ptrdiff_t>(first, 0);
  last = std::min<std::ptrdiff_t>(last, static_cast<std::ptrdiff_t>(out.size()));
  constexpr double kScale = kSynthLevel * 32767;
  for (std::ptrdiff_t k = first; k < last; ++k) {
    double t = start + static_cast<double>(k) / sampleRate;
    double phase = tone.frequency * (t - tone.start);
    phase -= std::floor(phase);
    double value = kScale * Envelope(tone, t) * Square(phase, dt);
    double mixed = out[static_cast<std::size_t>(k)] + std::lround(value);
    out[static_cast<std::size_t>(k)] =
        static_cast<std::int16_t>(std::clamp(mixed, -32767.0, 32767.0));
  }
}

}  // namespace

void RenderTones(std::span<const ScheduledTone> tones, double start, double sampleRate,
                 std::span<std::int16_t> out) {
  std::fill(out.begin(), out.end(), std::int16_t{0});
  for (const ScheduledTone& tone : tones) RenderTone(tone, start, sampleRate, out);
}

}  // namespace orvex
