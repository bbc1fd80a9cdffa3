#pragma once
// Measurements of rendered sound: where tones sound and at what pitch.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

namespace orvex::testing {

// Stretches (start, end in seconds from the first sample) where the sound exceeds
// `threshold`, joined across quieter runs shorter than `minGap` seconds (the zero crossings
// of the wave itself).
inline std::vector<std::pair<double, double>> SoundingSpans(std::span<const std::int16_t> samples,
                                                            double rate, int threshold = 50,
                                                            double minGap = 0.0005) {
  std::vector<std::pair<double, double>> spans;
  long lastLoud = -1;
  long gapSamples = std::lround(minGap * rate);
  for (long k = 0; k < static_cast<long>(samples.size()); ++k) {
    if (std::abs(samples[static_cast<std::size_t>(k)]) <= threshold) continue;
    if (lastLoud < 0 || k - lastLoud > gapSamples) {
      spans.push_back({static_cast<double>(k) / rate, 0});
    }
    lastLoud = k;
    spans.back().second = static_cast<double>(k + 1) / rate;
  }
  return spans;
}

// The pitch between `from` and `to` seconds, from the times of the rising zero crossings
// (interpolated between samples).
inline double MeasurePitch(std::span<const std::int16_t> samples, double rate, double from,
                           double to) {
  std::vector<double> rising;
  auto first = static_cast<std::size_t>(from * rate);
  auto last = std::min(samples.size(), static_cast<std::size_t>(to * rate));
  for (std::size_t k = first + 1; k < last; ++k) {
    double a = samples[k - 1];
    double b = samples[k];
    if (a < 0 && b >= 0) rising.push_back((static_cast<double>(k - 1) + a / (a - b)) / rate);
  }
  if (rising.size() < 2) return 0;
  return static_cast<double>(rising.size() - 1) / (rising.back() - rising.front());
}

}  // namespace orvex::testing
