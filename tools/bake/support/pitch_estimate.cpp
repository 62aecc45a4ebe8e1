#include "support/pitch_estimate.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmo::bake {

namespace {

// Squared difference between the stretch and itself shifted by `lag`, over a fixed window so that
// every lag is compared on the same number of samples.
double difference(std::span<const float> x, std::size_t window, std::size_t lag) {
  double sum = 0;
  for (std::size_t i = 0; i < window; ++i) {
    double d = static_cast<double>(x[i]) - static_cast<double>(x[i + lag]);
    sum += d * d;
  }
  return sum;
}

// The minimum of a parabola through three neighbouring values, as an offset from the middle one.
double parabolicOffset(double left, double middle, double right) {
  double denominator = left - 2 * middle + right;
  if (denominator <= 0) return 0;
  return std::clamp(0.5 * (left - right) / denominator, -0.5, 0.5);
}

}  // namespace

std::optional<double> estimatePitch(std::span<const float> samples, double sampleRate, PitchRange range) {
  auto minLag = static_cast<std::size_t>(std::floor(sampleRate / range.highestHz));
  auto maxLag = static_cast<std::size_t>(std::ceil(sampleRate / range.lowestHz));
  minLag = std::max<std::size_t>(minLag, 2);
  if (samples.size() < 3 * maxLag) return std::nullopt;
  std::size_t window = samples.size() - 2 * maxLag;

  // Cumulative mean normalised difference: the first lag that dips clearly below its running mean
  // is the period; taking the first avoids octave errors on strong second harmonics.
  std::vector<double> d(maxLag + 2);
  double running = 0;
  std::optional<std::size_t> coarse;
  for (std::size_t lag = 1; lag <= maxLag + 1; ++lag) {
    d[lag] = difference(samples, window, lag);
    running += d[lag];
    double normalised = running > 0 ? d[lag] * static_cast<double>(lag) / running : 1;
    if (!coarse && lag >= minLag && normalised < 0.15) coarse = lag;
  }
  if (!coarse) return std::nullopt;
  std::size_t lag = *coarse;
  while (lag + 1 <= maxLag && d[lag + 1] < d[lag]) ++lag;
  double period = static_cast<double>(lag) + parabolicOffset(d[lag - 1], d[lag], d[lag + 1]);

  // Refine on the furthest whole multiple of the period that fits: the error of the interpolated
  // minimum is divided by the number of periods spanned.
  std::size_t span = samples.size() / 2;
  auto periods = static_cast<std::size_t>(static_cast<double>(span) / period);
  if (periods >= 2) {
    std::size_t windowLong = samples.size() - span - 8;
    auto centre = static_cast<std::size_t>(std::lround(period * static_cast<double>(periods)));
    std::size_t best = centre;
    double bestValue = difference(samples, windowLong, centre);
    for (std::size_t probe = centre - std::min<std::size_t>(centre - 1, 3); probe <= centre + 3; ++probe) {
      double value = difference(samples, windowLong, probe);
      if (value < bestValue) {
        bestValue = value;
        best = probe;
      }
    }
    double offset = parabolicOffset(difference(samples, windowLong, best - 1), bestValue,
                                    difference(samples, windowLong, best + 1));
    period = (static_cast<double>(best) + offset) / static_cast<double>(periods);
  }
  return sampleRate / period;
}

double centsBetween(double referenceHz, double hz) { return 1200.0 * std::log2(hz / referenceHz); }

double midiNoteHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

}  // namespace velmo::bake
