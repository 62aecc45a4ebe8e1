#pragma once
// The low band of the rhythm bus, the bass gain group's share of it: a second-order high-pass at
// 200 Hz per channel splits off what a listener hears as the rhythm's bass (the davul's dum, the bass
// line, the low hits). The mix keeps `gain * x + (1 - gain) * highPass(x)`, so at gain 1 the rhythm
// passes untouched, sample for sample, and at gain 0 only the band above the bass is left. The filter
// runs on every frame whatever the gain, so a change of gain never meets a stale filter state.

#include <cmath>
#include <numbers>

namespace velmo::audio {

class BassBand {
 public:
  static constexpr double kCutoffHz = 200;

  explicit BassBand(double sampleRate) { setSampleRate(sampleRate); }

  // Audio thread; computes the coefficients only (no allocation).
  void setSampleRate(double rate) {
    const double w = 2 * std::numbers::pi * kCutoffHz / rate;
    const double alpha = std::sin(w) / (2 * std::numbers::sqrt2 / 2);  // Q = 1 / sqrt(2)
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    b0_ = static_cast<float>((1 + c) / 2 / a0);
    b1_ = static_cast<float>(-(1 + c) / a0);
    b2_ = b0_;
    a1_ = static_cast<float>(-2 * c / a0);
    a2_ = static_cast<float>((1 - alpha) / a0);
  }

  // One sample of channel `channel` (0 or 1) through the high-pass.
  float highPass(int channel, float x) {
    State& s = state_[channel];
    const float y = b0_ * x + s.z1;
    s.z1 = b1_ * x - a1_ * y + s.z2;
    s.z2 = b2_ * x - a2_ * y;
    return y;
  }

  // The rhythm bus sample with its bass band at `gain`.
  float apply(int channel, float x, float gain) {
    const float high = highPass(channel, x);
    return gain * x + (1 - gain) * high;
  }

 private:
  struct State {
    float z1 = 0, z2 = 0;
  };
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  State state_[2];
};

}  // namespace velmo::audio
