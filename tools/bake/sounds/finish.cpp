#include "sounds/finish.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "sounds/filters.hpp"
#include "support/programme_loudness.hpp"

namespace velmo::bake {

namespace {

constexpr double kDcCutHz = 12;
constexpr double kSilenceBelowPeakDb = -66;  // where a ringing tail counts as gone
constexpr std::size_t kFadeOut = kSampleRate * 60 / 1000;
constexpr std::size_t kLevelWindow = kSampleRate / 100;
constexpr std::size_t kLookAhead = kSampleRate * 2 / 1000;
constexpr double kLimiterRelease = 0.08;  // seconds
constexpr int kLevelPasses = 5;

void scale(AudioBuffer& audio, double gain) {
  for (float& v : audio.samples) v = static_cast<float>(v * gain);
}

// Notes are matched by their loudest moment; a loop, heard over and over, by its integrated loudness.
double gainTo(const AudioBuffer& audio, double loudnessDb, bool wrapped) {
  double loudness = wrapped ? integratedLufs(audio, true) : velmo::bake::loudnessDb(audio);
  return std::isfinite(loudness) ? loudnessDb - loudness : 0;
}

// Lowers the gain around every peak above the ceiling (true peaks, between the samples too): a minimum over
// twice the look-ahead, averaged over the look-ahead (so the gain at a peak is never above what that peak
// needs, and it moves smoothly), then let back up slowly. A plucked note's first milliseconds would otherwise
// decide the level of all that follows. On a loop the gain runs on across the seam: the windows wrap, and the
// release is run twice round so that its start carries on from its end.
void limitPeaks(AudioBuffer& audio, double ceilingDb, bool wrapped) {
  double ceiling = std::pow(10.0, ceilingDb / 20);
  std::size_t frames = audio.frames();
  std::vector<float> peaks = truePeakEnvelope(audio, wrapped);
  std::vector<double> need(frames, 1.0);
  bool over = false;
  for (std::size_t i = 0; i < frames; ++i)
    if (peaks[i] > ceiling) need[i] = ceiling / peaks[i], over = true;
  if (!over) return;
  auto around = [&](const std::vector<double>& values, std::size_t i, std::size_t reach, auto combine,
                    double start) {
    double result = start;
    auto size = static_cast<std::ptrdiff_t>(frames);
    for (auto j = static_cast<std::ptrdiff_t>(i) - static_cast<std::ptrdiff_t>(reach);
         j <= static_cast<std::ptrdiff_t>(i + reach); ++j) {
      if (!wrapped && (j < 0 || j >= size)) continue;
      result = combine(result, values[static_cast<std::size_t>(((j % size) + size) % size)]);
    }
    return result;
  };
  std::vector<double> held(frames), smooth(frames);
  for (std::size_t i = 0; i < frames; ++i)
    held[i] = around(
        need, i, kLookAhead, [](double a, double b) { return std::min(a, b); }, 1.0);
  for (std::size_t i = 0; i < frames; ++i) {
    std::size_t count = 0;
    double sum = around(
        held, i, kLookAhead / 2, [&](double a, double b) { return ++count, a + b; }, 0.0);
    smooth[i] = sum / static_cast<double>(count);
  }
  double released = 1;
  double recovery = 1 - std::exp(-1.0 / (kLimiterRelease * kSampleRate));
  for (int lap = wrapped ? 0 : 1; lap < 2; ++lap) {
    for (std::size_t i = 0; i < frames; ++i) {
      released = std::min(smooth[i], released + (1 - released) * recovery);
      if (lap == 1)
        for (int c = 0; c < audio.channels; ++c)
          audio.at(i, c) = static_cast<float>(audio.at(i, c) * released);
    }
  }
}

void setLevel(AudioBuffer& audio, double loudnessDb, double gainDb, bool wrapped) {
  // Limiting takes some loudness off with the peaks, so the level is set again until it holds.
  for (int pass = 0; pass < kLevelPasses; ++pass) {
    double gain = gainTo(audio, loudnessDb + gainDb, wrapped);
    if (pass > 0 && std::fabs(gain) < 0.25) break;
    scale(audio, std::pow(10.0, gain / 20));
    limitPeaks(audio, kPeakCeilingDb, wrapped);
  }
  scale(audio, std::pow(10.0, std::min(0.0, kPeakCeilingDb - truePeakDb(audio, wrapped)) / 20));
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

void finishOneShot(AudioBuffer& audio, std::size_t releaseFrame, double loudnessDb, double gainDb,
                   std::size_t fadeInFrames) {
  highPass(audio, kDcCutHz);
  std::size_t end =
      std::min(audio.frames(), audibleEnd(audio, std::min(releaseFrame, audio.frames())) + kFadeOut);
  audio.samples.resize(end * audio.channels);
  std::size_t fadeOut = std::min(kFadeOut, end / 2);
  for (std::size_t i = 0; i < end; ++i) {
    double gain = 1;
    if (i < fadeInFrames) gain = raisedCosine(static_cast<double>(i) / static_cast<double>(fadeInFrames));
    if (i + fadeOut >= end)
      gain *= raisedCosine(static_cast<double>(end - 1 - i) / static_cast<double>(fadeOut));
    for (int c = 0; c < audio.channels; ++c) audio.at(i, c) = static_cast<float>(audio.at(i, c) * gain);
  }
  setLevel(audio, loudnessDb, gainDb, false);
}

void dampRing(AudioBuffer& audio) {
  std::size_t frames = audio.frames();
  constexpr std::size_t kWindow = kSampleRate / 50;             // 20 ms
  constexpr std::size_t kEndMeasure = kSampleRate * 85 / 1000;  // the middle of the 50 ms before the fade
  if (frames < 2 * kEndMeasure + kWindow) return;
  std::vector<float> mono = mixToMono(audio);
  auto rmsAround = [&](std::size_t centre) {
    std::size_t from = centre > kWindow / 2 ? centre - kWindow / 2 : 0, to = std::min(frames, from + kWindow);
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(mono[i]) * mono[i];
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(to - from, 1)));
  };
  double loudest = 0;
  for (std::size_t centre = kWindow / 2; centre < frames; centre += kWindow / 2)
    loudest = std::max(loudest, rmsAround(centre));
  std::size_t measured = frames - kEndMeasure;
  double endDb = 20 * std::log10(std::max(rmsAround(measured), 1e-12) / std::max(loudest, 1e-12));
  if (endDb <= kRingEndDb) return;
  // The damping grows with the square of the time since it began, so the decay bends down smoothly.
  std::size_t from = std::min(frames / 2, measured - kWindow);
  double reach = static_cast<double>(measured - from) / static_cast<double>(frames - from);
  double depthDb = (endDb - kRingEndDb) / (reach * reach);
  for (std::size_t i = from; i < frames; ++i) {
    double x = static_cast<double>(i - from) / static_cast<double>(frames - from);
    auto gain = static_cast<float>(std::pow(10.0, -depthDb * x * x / 20));
    for (int c = 0; c < audio.channels; ++c) audio.at(i, c) *= gain;
  }
}

void releaseAt(AudioBuffer& audio, std::size_t releaseFrame, std::size_t releaseFrames) {
  std::size_t end = std::min(audio.frames(), releaseFrame + releaseFrames);
  for (std::size_t i = releaseFrame; i < end; ++i) {
    double x = static_cast<double>(i - releaseFrame) / static_cast<double>(releaseFrames);
    auto gain = static_cast<float>(std::pow(10.0, kReleaseDepthDb * x / 20));
    for (int c = 0; c < audio.channels; ++c) audio.at(i, c) *= gain;
  }
  audio.samples.resize(end * static_cast<std::size_t>(audio.channels));
}

void finishLoop(AudioBuffer& audio, double loudnessDb, double gainDb) {
  for (int c = 0; c < audio.channels; ++c) {
    double sum = 0;
    for (std::size_t i = 0; i < audio.frames(); ++i) sum += audio.at(i, c);
    auto mean = static_cast<float>(sum / static_cast<double>(std::max<std::size_t>(audio.frames(), 1)));
    for (std::size_t i = 0; i < audio.frames(); ++i) audio.at(i, c) -= mean;
  }
  setLevel(audio, loudnessDb, gainDb, true);
}

}  // namespace velmo::bake
