/*
 * Designs a two-pole low- or high-pass section and runs it over the samples in place, with fresh
 * history for each channel.
 */
#include "sounds/filters.hpp"

#include <cmath>
#include <numbers>

namespace velmo::bake {

namespace {

struct Biquad {
  double b0, b1, b2, a1, a2;
};

// The audio-EQ cookbook's low- and high-pass at Q = 1/sqrt(2).
Biquad design(double hz, bool high) {
  double w = 2 * std::numbers::pi * hz / kSampleRate;
  double alpha = std::sin(w) / std::numbers::sqrt2;
  double cosw = std::cos(w);
  double a0 = 1 + alpha;
  double side = high ? (1 + cosw) / 2 : (1 - cosw) / 2;
  double middle = high ? -(1 + cosw) : 1 - cosw;
  // Dividing by a0 makes the leading feedback coefficient 1, which is why run() has no a0 term.
  return {side / a0, middle / a0, side / a0, -2 * cosw / a0, (1 - alpha) / a0};
}

void run(AudioBuffer& audio, const Biquad& f) {
  for (int c = 0; c < audio.channels; ++c) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < audio.frames(); ++i) {
      double x = audio.at(i, c);
      double y = f.b0 * x + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
      x2 = x1;
      x1 = x;
      y2 = y1;
      y1 = y;
      audio.at(i, c) = static_cast<float>(y);
    }
  }
}

}  // namespace

void lowPass(AudioBuffer& audio, double hz) {
  // The design holds only below half the sample rate; a cutoff at or above it leaves the audio
  // untouched.
  if (hz < kSampleRate / 2.0) run(audio, design(hz, false));
}

void highPass(AudioBuffer& audio, double hz) {
  run(audio, design(hz, true));
}

}  // namespace velmo::bake
