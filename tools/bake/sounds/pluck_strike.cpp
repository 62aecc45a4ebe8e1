#include "sounds/pluck_strike.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "sounds/filters.hpp"

namespace velmo::bake {

namespace {

// The strike starts a little into the note, so the note's first milliseconds keep their gentle fade-in (a
// step there would read as a click), rises over a few milliseconds and dies away within about fifteen.
constexpr double kStartSeconds = 0.0015;
constexpr double kRiseSeconds = 0.003;
constexpr double kDecaySeconds = 0.0035;  // time constant of the fall
constexpr double kLengthSeconds = 0.03;

float peakOf(const AudioBuffer& audio) {
  float peak = 0;
  for (float v : audio.samples) peak = std::max(peak, std::fabs(v));
  return peak;
}

}  // namespace

void addPickStrike(AudioBuffer& note, const PickStrike& strike) {
  if (!strike.active() || note.frames() == 0) return;
  auto start = static_cast<std::size_t>(kStartSeconds * kSampleRate);
  auto length = static_cast<std::size_t>(kLengthSeconds * kSampleRate);
  AudioBuffer burst;
  burst.channels = 1;
  burst.resize(start + length);
  std::uint32_t state = 0x9e3779b9u;  // a fixed seed: the bake is deterministic
  for (std::size_t i = 0; i < length; ++i) {
    state = state * 1664525u + 1013904223u;
    double noise = static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
    double t = static_cast<double>(i) / kSampleRate;
    double rise = t < kRiseSeconds ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / kRiseSeconds) : 1.0;
    double fall = t < kRiseSeconds ? 1.0 : std::exp(-(t - kRiseSeconds) / kDecaySeconds);
    burst.at(start + i, 0) = static_cast<float>(noise * rise * fall);
  }
  highPass(burst, strike.centreHz / 2);
  lowPass(burst, strike.centreHz * 2);
  float burstPeak = peakOf(burst);
  if (burstPeak <= 0) return;
  double gain = peakOf(note) * std::pow(10.0, strike.levelDb / 20) / burstPeak;
  std::size_t frames = std::min(note.frames(), burst.frames());
  for (std::size_t i = 0; i < frames; ++i)
    for (int c = 0; c < note.channels; ++c) note.at(i, c) += static_cast<float>(gain * burst.at(i, 0));
}

}  // namespace velmo::bake
