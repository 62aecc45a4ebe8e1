#include "sounds/finish.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sounds/filters.hpp"

namespace velmo::bake {

namespace {

constexpr double kDcCutHz = 12;
constexpr double kSilenceBelowPeakDb = -66;  // where a ringing tail counts as gone
constexpr std::size_t kFadeIn = kSampleRate / 1000;
constexpr std::size_t kFadeOut = kSampleRate * 60 / 1000;
constexpr std::size_t kLevelWindow = kSampleRate / 100;

void scale(AudioBuffer& audio, double gain) {
  for (float& v : audio.samples) v = static_cast<float>(v * gain);
}

void setLevel(AudioBuffer& audio, double loudnessDb, double gainDb) {
  double loudness = velmo::bake::loudnessDb(audio);
  if (!std::isfinite(loudness)) return;
  double gain = loudnessDb + gainDb - loudness;
  gain = std::min(gain, kPeakCeilingDb - peakDb(audio));
  scale(audio, std::pow(10.0, gain / 20));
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
  setLevel(audio, loudnessDb, gainDb);
}

void finishLoop(AudioBuffer& audio, double loudnessDb, double gainDb) {
  for (int c = 0; c < audio.channels; ++c) {
    double sum = 0;
    for (std::size_t i = 0; i < audio.frames(); ++i) sum += audio.at(i, c);
    auto mean = static_cast<float>(sum / static_cast<double>(std::max<std::size_t>(audio.frames(), 1)));
    for (std::size_t i = 0; i < audio.frames(); ++i) audio.at(i, c) -= mean;
  }
  setLevel(audio, loudnessDb, gainDb);
}

}  // namespace velmo::bake
