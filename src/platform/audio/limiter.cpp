/*
 * Computes one gain per frame from the louder channel and applies it to both, so the stereo
 * balance holds. gain_ carries over between calls, so consecutive blocks join without a jump.
 */
#include "platform/audio/limiter.hpp"

#include <algorithm>
#include <cmath>

namespace velmo::audio {

namespace {

constexpr double kAttackSeconds = 0.0005;
constexpr double kReleaseSeconds = 0.15;

// The share of the remaining distance covered per sample: 0.0005 s at 48000 Hz is 24 samples,
// giving about 0.041.
float smoothing(double seconds, double sampleRate) {
  return static_cast<float>(1.0 - std::exp(-1.0 / (seconds * sampleRate)));
}

}  // namespace

Limiter::Limiter(double sampleRate) {
  setSampleRate(sampleRate);
}

void Limiter::setSampleRate(double sampleRate) {
  attack_ = smoothing(kAttackSeconds, sampleRate);
  release_ = smoothing(kReleaseSeconds, sampleRate);
}

void Limiter::process(float* interleaved, std::size_t frames) noexcept {
  float gain = gain_;
  for (std::size_t f = 0; f < frames; ++f) {
    float& l = interleaved[2 * f];
    float& r = interleaved[2 * f + 1];
    const float peak = std::max(std::fabs(l), std::fabs(r));
    const float target = peak > kThreshold ? kThreshold / peak : 1.0f;
    gain += (target - gain) * (target < gain ? attack_ : release_);
    l = softClip(l * gain);
    r = softClip(r * gain);
  }
  gain_ = gain;
}

float softClip(float x) noexcept {
  const float a = std::fabs(x);
  if (a <= Limiter::kKnee) return x;
  // An input of 1.0 becomes 0.9 + 0.1 * tanh(1), about 0.976.
  constexpr float room = 1.0f - Limiter::kKnee;
  const float bent = Limiter::kKnee + room * std::tanh((a - Limiter::kKnee) / room);
  return std::copysign(bent, x);
}

}  // namespace velmo::audio
