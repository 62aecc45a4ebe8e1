#pragma once
// The master's soft limiter: a stereo-linked gain computer (fast attack, slow release) that holds the
// level under a threshold, followed by a soft knee that bends whatever overshoots during the attack,
// so the output never leaves [-1, 1]. Transparent while the mix stays under the threshold.

#include <cstddef>

namespace velmo::audio {

class Limiter {
 public:
  explicit Limiter(double sampleRate);
  void setSampleRate(double sampleRate);

  // Limits interleaved stereo in place.
  void process(float* interleaved, std::size_t frames) noexcept;

  float gain() const { return gain_; }

  static constexpr float kThreshold = 0.89f;  // about -1 dBFS
  static constexpr float kKnee = 0.9f;        // the soft clip starts here and never reaches 1

 private:
  float attack_ = 0;
  float release_ = 0;
  float gain_ = 1;
};

// Identity up to kKnee, then bends smoothly towards (but never reaching) 1.
float softClip(float x) noexcept;

}  // namespace velmo::audio
