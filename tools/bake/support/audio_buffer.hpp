#pragma once
// Interleaved float audio at the baked rate, with the few measures that the baker sets levels by and that the
// asset checks verify, so both sides measure the same way.

#include <cstddef>
#include <span>
#include <vector>

namespace velmo::bake {

constexpr int kSampleRate = 48000;

struct AudioBuffer {
  int channels = 1;
  std::vector<float> samples;  // interleaved

  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
  void resize(std::size_t frames) { samples.assign(frames * static_cast<std::size_t>(channels), 0.0f); }
  float& at(std::size_t frame, int channel) {
    return samples[frame * static_cast<std::size_t>(channels) + channel];
  }
  float at(std::size_t frame, int channel) const {
    return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
  }
};

// The channels averaged into one.
std::vector<float> mixToMono(const AudioBuffer& buffer);

// Largest absolute sample, in dBFS (-inf for silence).
double peakDb(const AudioBuffer& buffer);

// Mean of every sample of every channel (the DC offset, full scale = 1).
double meanOffset(const AudioBuffer& buffer);

// Loudness in dBFS: the RMS of the mono mix over its loudest 400 ms window (the whole sound if shorter).
// Holds still for a plucked note and a blown one at the same perceived level far better than the peak does.
double loudnessDb(const AudioBuffer& buffer);

// The stretch whose pitch counts: past the attack, before the release, at most 300 ms.
std::span<const float> steadyStretch(std::span<const float> mono, double holdSeconds);

}  // namespace velmo::bake
