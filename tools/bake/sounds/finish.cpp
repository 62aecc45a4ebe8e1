#include "sounds/finish.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "sounds/filters.hpp"

namespace velmo::bake {

namespace {

constexpr double kDcCutHz = 12;
constexpr double kSilenceBelowPeakDb = -66;  // where a ringing tail counts as gone
constexpr std::size_t kFadeIn = kSampleRate / 1000;
constexpr std::size_t kFadeOut = kSampleRate * 60 / 1000;
constexpr std::size_t kLevelWindow = kSampleRate / 100;
constexpr std::size_t kLookAhead = kSampleRate * 2 / 1000;
constexpr double kLimiterRelease = 0.08;  // seconds
constexpr int kLevelPasses = 5;

void scale(AudioBuffer& audio, double gain) {
  for (float& v : audio.samples) v = static_cast<float>(v * gain);
}

double gainTo(const AudioBuffer& audio, double loudnessDb) {
  double loudness = velmo::bake::loudnessDb(audio);
  return std::isfinite(loudness) ? loudnessDb - loudness : 0;
}

// Lowers the gain around every peak above the ceiling: a minimum over twice the look-ahead, averaged over the
// look-ahead (so the gain at a peak is never above what that peak needs, and it moves smoothly), then let
// back up slowly. A plucked note's first milliseconds would otherwise decide the level of all that follows.
void limitPeaks(AudioBuffer& audio, double ceilingDb) {
  double ceiling = std::pow(10.0, ceilingDb / 20);
  std::size_t frames = audio.frames();
  std::vector<double> need(frames, 1.0);
  bool over = false;
  for (std::size_t i = 0; i < frames; ++i) {
    for (int c = 0; c < audio.channels; ++c) {
      double v = std::fabs(audio.at(i, c));
      if (v > ceiling) need[i] = std::min(need[i], ceiling / v), over = true;
    }
  }
  if (!over) return;
  std::vector<double> held(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    std::size_t from = i > kLookAhead ? i - kLookAhead : 0, to = std::min(frames, i + kLookAhead + 1);
    held[i] = *std::min_element(need.begin() + static_cast<std::ptrdiff_t>(from),
                                need.begin() + static_cast<std::ptrdiff_t>(to));
  }
  double released = 1;
  double recovery = 1 - std::exp(-1.0 / (kLimiterRelease * kSampleRate));
  for (std::size_t i = 0; i < frames; ++i) {
    std::size_t from = i > kLookAhead / 2 ? i - kLookAhead / 2 : 0,
                to = std::min(frames, i + kLookAhead / 2 + 1);
    double sum = 0;
    for (std::size_t j = from; j < to; ++j) sum += held[j];
    double smooth = sum / static_cast<double>(to - from);
    released = std::min(smooth, released + (1 - released) * recovery);
    for (int c = 0; c < audio.channels; ++c) audio.at(i, c) = static_cast<float>(audio.at(i, c) * released);
  }
}

void setLevel(AudioBuffer& audio, double loudnessDb, double gainDb, bool limit) {
  // Limiting takes some loudness off with the peaks, so the level is set again until it holds.
  for (int pass = 0; pass < (limit ? kLevelPasses : 1); ++pass) {
    double gain = gainTo(audio, loudnessDb + gainDb);
    if (pass > 0 && std::fabs(gain) < 0.25) break;
    scale(audio, std::pow(10.0, gain / 20));
    if (limit) limitPeaks(audio, kPeakCeilingDb);
  }
  scale(audio, std::pow(10.0, std::min(0.0, kPeakCeilingDb - peakDb(audio)) / 20));
}

// The frame after the last 10 ms window still above the silence threshold, at least `from`.
std::size_t audibleEnd(const AudioBuffer& audio, std::size_t from) {
  float peak = 0;
  for (float v : audio.samples) peak = std::max(peak, std::fabs(v));
  auto threshold = static_cast<float>(peak * std::pow(10.0, kSilenceBelowPeakDb / 20));
  std::size_t end = audio.frames();
  while (end > from) {
    std::size_t start = end > kLevelWindow ? end - kLevelWindow : 0;
    bool loud = false;
    for (std::size_t i = start * audio.channels; i < end * audio.channels && !loud; ++i)
      loud = std::fabs(audio.samples[i]) > threshold;
    if (loud) break;
    end = start;
  }
  return std::max(end, from);
}

double raisedCosine(double x) {
  return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

}  // namespace

void finishOneShot(AudioBuffer& audio, std::size_t releaseFrame, double loudnessDb, double gainDb) {
  highPass(audio, kDcCutHz);
  std::size_t end =
      std::min(audio.frames(), audibleEnd(audio, std::min(releaseFrame, audio.frames())) + kFadeOut);
  audio.samples.resize(end * audio.channels);
  std::size_t fadeOut = std::min(kFadeOut, end / 2);
  for (std::size_t i = 0; i < end; ++i) {
    double gain = 1;
    if (i < kFadeIn) gain = raisedCosine(static_cast<double>(i) / kFadeIn);
    if (i + fadeOut >= end)
      gain *= raisedCosine(static_cast<double>(end - 1 - i) / static_cast<double>(fadeOut));
    for (int c = 0; c < audio.channels; ++c) audio.at(i, c) = static_cast<float>(audio.at(i, c) * gain);
  }
  setLevel(audio, loudnessDb, gainDb, true);
}

void finishLoop(AudioBuffer& audio, double loudnessDb, double gainDb) {
  for (int c = 0; c < audio.channels; ++c) {
    double sum = 0;
    for (std::size_t i = 0; i < audio.frames(); ++i) sum += audio.at(i, c);
    auto mean = static_cast<float>(sum / static_cast<double>(std::max<std::size_t>(audio.frames(), 1)));
    for (std::size_t i = 0; i < audio.frames(); ++i) audio.at(i, c) -= mean;
  }
  // No limiter here: its gain would not run on across the seam.
  setLevel(audio, loudnessDb, gainDb, false);
}

}  // namespace velmo::bake
