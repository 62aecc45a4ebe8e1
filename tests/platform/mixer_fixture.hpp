#pragma once
// Synthetic samples and an offline render loop for the mixer tests: no files, no device.

#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "platform/audio/mixer.hpp"
#include "platform/audio/sample_bank.hpp"

namespace velmo::audio::testing {

// The bank keeps PCM at 16 bits, so a level read back is exact only to one step of that.
constexpr float kPcmStep = 1.0f / 32768;

inline std::vector<float> sine(double hz, double amplitude, std::size_t frames, double rate = 48000) {
  std::vector<float> out(frames);
  for (std::size_t i = 0; i < frames; ++i)
    out[i] =
        static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
  return out;
}

inline std::vector<float> constant(float value, std::size_t frames) {
  return std::vector<float>(frames, value);
}

// value = slope * frame: the cubic reproduces it exactly, so the output's slope reads back the rate.
inline std::vector<float> ramp(double slope, std::size_t frames) {
  std::vector<float> out(frames);
  for (std::size_t i = 0; i < frames; ++i) out[i] = static_cast<float>(slope * static_cast<double>(i));
  return out;
}

inline SampleId add(SampleBank& bank, std::string_view name, const std::vector<float>& mono,
                    GainGroup group = GainGroup::Notes, double rate = 48000) {
  SampleId id = *bank.declare(name, group);
  bank.install(id, mono, 1, rate);
  return id;
}

// Publishes the frame's commands and renders `frames` stereo frames.
inline std::vector<float> render(Mixer& mixer, std::size_t frames, std::size_t block = 256) {
  mixer.endFrame();
  std::vector<float> out(frames * 2);
  for (std::size_t done = 0; done < frames; done += block)
    mixer.mix(out.data() + done * 2, std::min(block, frames - done));
  return out;
}

inline std::vector<float> left(const std::vector<float>& stereo) {
  std::vector<float> out(stereo.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = stereo[2 * i];
  return out;
}

inline float maxStep(const std::vector<float>& mono) {
  float worst = 0;
  for (std::size_t i = 1; i < mono.size(); ++i) worst = std::max(worst, std::fabs(mono[i] - mono[i - 1]));
  return worst;
}

inline float peak(const std::vector<float>& v) {
  float worst = 0;
  for (float x : v) worst = std::max(worst, std::fabs(x));
  return worst;
}

}  // namespace velmo::audio::testing
