/*
 * Turns interleaved samples into the numbers that levels and tuning are set by. Loudness goes
 * through mixToMono first, so channels out of phase cancel before they are measured, while the
 * peak and the offset look at every stored sample of every channel. Silence gives minus infinity
 * in both decibel measures, not an error.
 */
#include "support/audio_buffer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmo::bake {

std::vector<float> mixToMono(const AudioBuffer& buffer) {
  std::vector<float> mono(buffer.frames());
  for (std::size_t i = 0; i < mono.size(); ++i) {
    float sum = 0;
    for (int c = 0; c < buffer.channels; ++c) sum += buffer.at(i, c);
    mono[i] = sum / static_cast<float>(buffer.channels);
  }
  return mono;
}

double peakDb(const AudioBuffer& buffer) {
  float peak = 0;
  for (float v : buffer.samples) peak = std::max(peak, std::fabs(v));
  return peak > 0 ? 20 * std::log10(static_cast<double>(peak)) : -std::numeric_limits<double>::infinity();
}

double meanOffset(const AudioBuffer& buffer) {
  if (buffer.samples.empty()) return 0;
  double sum = 0;
  for (float v : buffer.samples) sum += v;
  return sum / static_cast<double>(buffer.samples.size());
}

double loudnessDb(const AudioBuffer& buffer) {
  std::vector<float> mono = mixToMono(buffer);
  if (mono.empty()) return -std::numeric_limits<double>::infinity();
  std::size_t window = std::min<std::size_t>(mono.size(), kSampleRate * 4 / 10);
  // Running sum of squares, stepped by 10 ms: fine enough for a level, cheap for long loops.
  std::vector<double> prefix(mono.size() + 1, 0.0);
  for (std::size_t i = 0; i < mono.size(); ++i)
    prefix[i + 1] = prefix[i] + static_cast<double>(mono[i]) * static_cast<double>(mono[i]);
  double loudest = 0;
  std::size_t step = kSampleRate / 100;
  for (std::size_t start = 0; start + window <= mono.size(); start += step)
    loudest = std::max(loudest, prefix[start + window] - prefix[start]);
  // The stepped starts can stop short of the end: of 48100 frames they cover 48000, so the last
  // 19200 are weighed here as well.
  loudest = std::max(loudest, prefix[mono.size()] - prefix[mono.size() - window]);
  double rms = std::sqrt(loudest / static_cast<double>(window));
  return rms > 0 ? 20 * std::log10(rms) : -std::numeric_limits<double>::infinity();
}

std::span<const float> steadyStretch(std::span<const float> mono, double holdSeconds) {
  auto start = static_cast<std::size_t>(0.12 * kSampleRate);
  // A hold of 0.2 s leaves 0.08 s, raised to 0.15 to give the estimators enough to work on; a hold
  // of 0.6 s is cut to 0.3.
  double usable = std::clamp(holdSeconds - 0.12, 0.15, 0.3);
  auto length = static_cast<std::size_t>(usable * kSampleRate);
  if (start >= mono.size()) return {};
  return mono.subspan(start, std::min(length, mono.size() - start));
}

}  // namespace velmo::bake
