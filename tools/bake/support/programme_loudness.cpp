#include "support/programme_loudness.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace velmo::bake {

namespace {

constexpr double kBlockSeconds = 0.4;
constexpr double kHopSeconds = 0.1;
constexpr double kAbsoluteGate = -70;
constexpr double kRelativeGate = -10;
constexpr int kTaps = 16;  // per interpolated point, eight either side
constexpr int kPhases = 3;

struct Biquad {
  double b0, b1, b2, a1, a2;
};

// The K-weighting of BS.1770 at 48 kHz: a high shelf for the head, then the revised low-frequency B curve.
constexpr Biquad kShelf = {1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241,
                           0.73248077421585};
constexpr Biquad kHighPass = {1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};

// One channel, K-weighted; a wrapped loop runs through once first so the filters start as they are at the
// seam.
std::vector<double> kWeighted(const AudioBuffer& audio, int channel, bool wrapped) {
  std::size_t n = audio.frames();
  std::vector<double> out(n);
  double s[2][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}};
  const Biquad* stages[2] = {&kShelf, &kHighPass};
  for (int lap = wrapped ? 0 : 1; lap < 2; ++lap) {
    for (std::size_t i = 0; i < n; ++i) {
      double x = audio.at(i, channel % audio.channels);
      for (int k = 0; k < 2; ++k) {
        const Biquad& f = *stages[k];
        double y = f.b0 * x + f.b1 * s[k][0] + f.b2 * s[k][1] - f.a1 * s[k][2] - f.a2 * s[k][3];
        s[k][1] = s[k][0];
        s[k][0] = x;
        s[k][3] = s[k][2];
        s[k][2] = y;
        x = y;
      }
      if (lap == 1) out[i] = x;
    }
  }
  return out;
}

double toLufs(double meanSquare) {
  return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -std::numeric_limits<double>::infinity();
}

// Windowed-sinc weights for the points a quarter, a half and three quarters of the way to the next frame.
const std::array<std::array<double, kTaps>, kPhases>& interpolation() {
  static const auto weights = [] {
    std::array<std::array<double, kTaps>, kPhases> w{};
    for (int p = 0; p < kPhases; ++p) {
      double frac = (p + 1) / 4.0;
      for (int k = 0; k < kTaps; ++k) {
        double x = frac - (k - kTaps / 2 + 1);  // the distance to frame i + k - 7
        double sinc = x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
        double hann = 0.5 + 0.5 * std::cos(std::numbers::pi * x / (kTaps / 2 + 0.5));
        w[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] = sinc * hann;
      }
    }
    return w;
  }();
  return weights;
}

// The mean K-weighted power of every 400 ms block, 75 % overlapped.
std::vector<double> blockPowers(const AudioBuffer& audio, bool wrapped) {
  std::size_t n = audio.frames();
  // Mono counts twice: the mixer plays it on both channels.
  int played = 2;
  std::vector<double> power(n, 0.0);
  for (int c = 0; c < played; ++c) {
    std::vector<double> y = kWeighted(audio, c, wrapped);
    for (std::size_t i = 0; i < n; ++i) power[i] += y[i] * y[i];
  }
  auto block = static_cast<std::size_t>(kBlockSeconds * kSampleRate);
  auto hop = static_cast<std::size_t>(kHopSeconds * kSampleRate);
  std::vector<double> prefix(n + 1, 0.0);
  for (std::size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + power[i];
  auto sumOver = [&](std::size_t start, std::size_t length) {
    // Circular for a loop; a one-shot shorter than a block is one block, padded with silence.
    double sum = 0;
    while (length > 0) {
      std::size_t from = start % n, take = std::min(length, n - from);
      sum += prefix[from + take] - prefix[from];
      length -= take;
      start = from + take;
      if (!wrapped) break;
    }
    return sum;
  };
  std::vector<double> blocks;
  std::size_t last = wrapped ? n : (n > block ? n - block : 0);
  for (std::size_t start = 0; start <= last; start += hop) {
    if (wrapped && start == n) break;
    blocks.push_back(sumOver(start, block) / static_cast<double>(block));
  }
  return blocks;
}

}  // namespace

double integratedLufs(const AudioBuffer& audio, bool wrapped) {
  if (audio.frames() == 0) return -std::numeric_limits<double>::infinity();
  std::vector<double> blocks = blockPowers(audio, wrapped);
  auto gatedMean = [&](double gate) {
    double sum = 0;
    std::size_t count = 0;
    for (double z : blocks)
      if (toLufs(z) > gate) sum += z, ++count;
    return count ? sum / static_cast<double>(count) : 0.0;
  };
  double ungated = gatedMean(kAbsoluteGate);
  if (ungated <= 0) return -std::numeric_limits<double>::infinity();
  return toLufs(gatedMean(std::max(kAbsoluteGate, toLufs(ungated) + kRelativeGate)));
}

double maxMomentaryLufs(const AudioBuffer& audio) {
  if (audio.frames() == 0) return -std::numeric_limits<double>::infinity();
  std::vector<double> blocks = blockPowers(audio, false);
  return toLufs(*std::max_element(blocks.begin(), blocks.end()));
}

std::vector<float> truePeakEnvelope(const AudioBuffer& audio, bool wrapped) {
  const auto& weights = interpolation();
  std::size_t n = audio.frames();
  std::vector<float> envelope(n, 0.0f);
  if (n == 0) return envelope;
  // Each channel padded with what lies past its ends: silence, or for a loop its other end.
  constexpr std::size_t kPad = kTaps / 2;
  std::vector<double> padded(n + 2 * kPad);
  for (int c = 0; c < audio.channels; ++c) {
    for (std::size_t j = 0; j < padded.size(); ++j) {
      auto i = static_cast<std::ptrdiff_t>(j) - static_cast<std::ptrdiff_t>(kPad);
      auto size = static_cast<std::ptrdiff_t>(n);
      if (wrapped)
        padded[j] = audio.at(static_cast<std::size_t>(((i % size) + size) % size), c);
      else
        padded[j] = i < 0 || i >= size ? 0.0 : audio.at(static_cast<std::size_t>(i), c);
    }
    for (std::size_t i = 0; i < n; ++i) {
      const double* around = &padded[i + kPad - (kTaps / 2 - 1)];  // frame i - 7
      double peak = std::fabs(padded[i + kPad]);
      for (const auto& phase : weights) {
        double v = 0;
        for (std::size_t k = 0; k < kTaps; ++k) v += phase[k] * around[k];
        peak = std::max(peak, std::fabs(v));
      }
      envelope[i] = std::max(envelope[i], static_cast<float>(peak));
    }
  }
  return envelope;
}

double truePeakDb(const AudioBuffer& audio, bool wrapped) {
  std::vector<float> envelope = truePeakEnvelope(audio, wrapped);
  float peak = envelope.empty() ? 0.0f : *std::max_element(envelope.begin(), envelope.end());
  return peak > 0 ? 20 * std::log10(static_cast<double>(peak)) : -std::numeric_limits<double>::infinity();
}

}  // namespace velmo::bake
