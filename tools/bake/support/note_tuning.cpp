/*
 * Measures how many cents a rendered note sits from its target. noteErrorCents cuts out the steady
 * stretch, asks both the period estimate and the harmonic spectrum, and settles on one;
 * lowPartialsCentre works apart from it, on a longer stretch of its own. Both spectral searches
 * try shifts in cents, weigh them with magnitudeAt and refine the best trial with a parabola.
 * Nothing is kept between calls, and an empty result means that no pitch was found.
 */
#include "support/note_tuning.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "support/audio_buffer.hpp"
#include "support/pitch_estimate.hpp"

namespace velmo::bake {

namespace {

constexpr double kSearchCents = 100;
constexpr double kAgreeCents = 40;  // the spectrum leans with stretched partials; the period errs by more
constexpr int kHarmonics = 4;
constexpr double kCoarseStep = 5;
constexpr double kHighestHarmonicHz = 8000;

// Magnitude of the Hann-windowed stretch at `hz`.
double magnitudeAt(std::span<const float> x, std::span<const double> window, double hz) {
  double step = 2 * std::numbers::pi * hz / kSampleRate;
  double re = 0, im = 0;
  // Rotating a phasor instead of calling sin/cos per sample; renormalised now and then against drift.
  double c = 1, s = 0, dc = std::cos(step), ds = std::sin(step);
  for (std::size_t i = 0; i < x.size(); ++i) {
    double v = window[i] * x[i];
    re += v * c;
    im += v * s;
    double nc = c * dc - s * ds;
    s = s * dc + c * ds;
    c = nc;
    if ((i & 1023) == 1023) {
      double norm = std::sqrt(c * c + s * s);
      c /= norm;
      s /= norm;
    }
  }
  return std::sqrt(re * re + im * im);
}

std::optional<double> periodCents(std::span<const float> stretch, double targetHz) {
  auto hz = estimatePitch(stretch, kSampleRate, {targetHz / 1.6, targetHz * 1.6});
  // Only when nothing repeats near the target is the range widened downwards, to just past two
  // octaves (a quarter of the target).
  if (!hz) hz = estimatePitch(stretch, kSampleRate, {targetHz / 4.5, targetHz * 1.6});
  if (!hz) return std::nullopt;
  double cents = centsBetween(targetHz, *hz);
  // A reading of -1184 cents rounds to one octave down and folds to +16.
  return cents - 1200 * std::round(cents / 1200);
}

}  // namespace

std::optional<double> harmonicPeakCents(std::span<const float> stretch, double targetHz) {
  // Also catches the empty stretch of a note that ends within the attack, and keeps the window's
  // divisor above zero.
  if (stretch.size() < 256) return std::nullopt;
  std::vector<double> window(stretch.size());
  for (std::size_t i = 0; i < window.size(); ++i)
    window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) /
                                     static_cast<double>(window.size() - 1));
  // A 3000 Hz target is scored on two harmonics, and one above 8000 Hz still on its fundamental.
  int harmonics = std::clamp(static_cast<int>(kHighestHarmonicHz / targetHz), 1, kHarmonics);
  auto score = [&](double cents) {
    double hz = targetHz * std::pow(2.0, cents / 1200);
    double sum = 0;
    for (int h = 1; h <= harmonics; ++h) sum += magnitudeAt(stretch, window, h * hz);
    return sum;
  };
  // Coarse steps first, then single cents around the best: the peak of a 300 ms window is tens of cents wide.
  double best = 0, bestScore = -1;
  for (double cents = -kSearchCents; cents <= kSearchCents; cents += kCoarseStep)
    if (double value = score(cents); value > bestScore)
      std::tie(best, bestScore) = std::make_pair(cents, value);
  double coarse = best;
  // A coarse best of 15 is refined over 11 to 19; its neighbours 10 and 20 have already been
  // scored.
  for (double cents = coarse - kCoarseStep + 1; cents < coarse + kCoarseStep; cents += 1)
    if (double value = score(cents); value > bestScore)
      std::tie(best, bestScore) = std::make_pair(cents, value);
  if (bestScore <= 0) return std::nullopt;
  double left = score(best - 1), right = score(best + 1);
  double denominator = left - 2 * bestScore + right;
  // Vertex of the parabola through the three scores: 8, 10, 9 give 0.5 * -1 / -3, about 0.17 cents
  // up. Without a downward curve there is no vertex to move to, so the whole cent stands.
  double offset = denominator < 0 ? std::clamp(0.5 * (left - right) / denominator, -0.5, 0.5) : 0;
  return best + offset;
}

std::optional<double> lowPartialsCentre(std::span<const float> mono, double targetHz) {
  constexpr double kFrom = 0.05, kTo = 0.55, kReachCents = 60, kStep = 2, kWithinDb = 30;
  auto from = static_cast<std::size_t>(kFrom * kSampleRate), to = static_cast<std::size_t>(kTo * kSampleRate);
  if (mono.size() < to) return std::nullopt;
  std::span<const float> stretch = mono.subspan(from, to - from);
  std::vector<double> window(stretch.size());
  for (std::size_t i = 0; i < window.size(); ++i)
    window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) /
                                     static_cast<double>(window.size() - 1));
  std::vector<std::pair<double, double>> partials;  // offset in cents, magnitude
  for (int k = 1; k <= 3 && k * targetHz < kHighestHarmonicHz; ++k) {
    auto at = [&](double cents) {
      return magnitudeAt(stretch, window, k * targetHz * std::pow(2.0, cents / 1200));
    };
    double best = 0, bestValue = -1;
    for (double cents = -kReachCents; cents <= kReachCents; cents += kStep)
      if (double value = at(cents); value > bestValue)
        std::tie(best, bestValue) = std::make_pair(cents, value);
    double left = at(best - kStep), right = at(best + kStep);
    double denominator = left - 2 * bestValue + right;
    double offset = denominator < 0 ? std::clamp(0.5 * (left - right) / denominator, -0.5, 0.5) : 0;
    // The vertex is counted in steps of two cents here, hence the scaling back to cents.
    partials.emplace_back(best + offset * kStep, bestValue);
  }
  if (partials.empty()) return std::nullopt;
  double strongest = 0;
  for (const auto& [cents, magnitude] : partials) strongest = std::max(strongest, magnitude);
  if (strongest <= 0) return std::nullopt;
  double lowest = 1e9, highest = -1e9;
  for (const auto& [cents, magnitude] : partials) {
    // Thirty dB is a factor of about 0.032: beside a strongest partial of 1, one of 0.02 is left
    // out, since a single stray offset could move the middle.
    if (magnitude < strongest * std::pow(10.0, -kWithinDb / 20)) continue;
    lowest = std::min(lowest, cents);
    highest = std::max(highest, cents);
  }
  // Offsets of 0, 4 and 10 give 5. The strongest partial passes the test above, so both bounds are
  // set.
  return (lowest + highest) / 2;
}

std::optional<double> noteErrorCents(std::span<const float> mono, double holdSeconds, double targetHz) {
  std::span<const float> stretch = steadyStretch(mono, holdSeconds);
  auto period = periodCents(stretch, targetHz);
  auto spectrum = harmonicPeakCents(stretch, targetHz);
  // 12 against 5 cents keeps the finer period reading; 70 against 5 takes the 5.
  if (period && (!spectrum || std::fabs(*period - *spectrum) <= kAgreeCents)) return period;
  return spectrum;
}

}  // namespace velmo::bake
