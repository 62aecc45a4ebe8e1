// The rhythm loops through the real mixer, offline: a loop wraps without a seam at the tempo rates, and
// a rate written in a frame takes effect at the next buffer without a click.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/mixer.hpp"
#include "platform/audio/sample_bank.hpp"
#include "rhythm/players/tempo_table.hpp"

namespace velmo::rhythm {
namespace {

constexpr double kRate = 48000;
constexpr std::size_t kLoopFrames = 24000;  // half a second: a whole number of both periods below
constexpr std::size_t kBlock = 256;         // the device's default buffer

// Two partials that both repeat exactly within the loop, so the loop itself has no seam: any jump at
// its wrap would be the mixer's.
std::vector<float> seamlessLoop() {
  std::vector<float> out(kLoopFrames);
  for (std::size_t i = 0; i < kLoopFrames; ++i) {
    const double t = static_cast<double>(i);
    out[i] = static_cast<float>(0.2 * std::sin(2 * std::numbers::pi * t / 400) +
                                0.1 * std::sin(2 * std::numbers::pi * t / 96));
  }
  return out;
}

float maxStep(const std::vector<float>& mono) {
  float worst = 0;
  for (std::size_t i = 1; i < mono.size(); ++i) worst = std::max(worst, std::fabs(mono[i] - mono[i - 1]));
  return worst;
}

struct LoopMix {
  audio::SampleBank bank;
  std::vector<float> loop = seamlessLoop();
  std::unique_ptr<audio::Mixer> mixer;
  audio::SoundHandle handle = audio::kNoSound;

  LoopMix() {
    bank.install(*bank.declare("loop", audio::GainGroup::Rhythm), loop, 1, kRate);
    mixer = std::make_unique<audio::Mixer>(bank);
  }
  // The left channel of `frames` frames, rendered buffer by buffer after the frame's commands.
  std::vector<float> render(std::size_t frames) {
    mixer->endFrame();
    std::vector<float> stereo(frames * 2);
    for (std::size_t done = 0; done < frames; done += kBlock)
      mixer->mix(stereo.data() + done * 2, std::min(kBlock, frames - done));
    std::vector<float> out(frames);
    for (std::size_t i = 0; i < frames; ++i) out[i] = stereo[2 * i];
    return out;
  }
};

TEST(LoopMixTest, ALoopWrapsWithoutASeamAtEveryTempoRate) {
  for (const TempoStep& step : kTempoSteps) {
    LoopMix m;
    m.mixer->setSampleRate("loop", step.rate);
    m.handle = m.mixer->play("loop", 10, true);
    // Three turns of the loop and a little: every wrap lands at some other point of a buffer.
    const auto frames = static_cast<std::size_t>(3.2 * kLoopFrames / step.rate);
    std::vector<float> out = m.render(frames);
    // The steepest step the content has at this rate, with room for interpolation and 16-bit PCM.
    const float bound = maxStep(m.loop) * static_cast<float>(step.rate) * 1.05f + 2.0f / 32768;
    EXPECT_LE(maxStep(out), bound) << step.rate;
    EXPECT_TRUE(m.mixer->isPlaying(m.handle));
  }
}

TEST(LoopMixTest, ARateWrittenInAFrameTakesEffectAtTheNextBufferWithoutAClick) {
  LoopMix m;
  m.handle = m.mixer->play("loop", 10, true);
  std::vector<float> before = m.render(10 * kBlock + 100);  // the change falls mid-loop
  m.mixer->setRate(m.handle, 1.3);
  std::vector<float> after = m.render(40 * kBlock);
  std::vector<float> joined = before;
  joined.insert(joined.end(), after.begin(), after.end());
  const float bound = maxStep(m.loop) * 1.3f * 1.05f + 2.0f / 32768;
  EXPECT_LE(maxStep(joined), bound);
  // From the first frame after the change the loop runs 1.3 times as fast: the output matches the
  // loop read from where it stood, at the new rate (within the interpolation's error).
  const double start = static_cast<double>(before.size());
  double worst = 0;
  for (std::size_t i = 0; i < 2 * kBlock; ++i) {
    const double pos = std::fmod(start + 1.3 * static_cast<double>(i), kLoopFrames);
    const auto k = static_cast<std::size_t>(pos);
    const double frac = pos - static_cast<double>(k);
    const double expected = m.loop[k] * (1 - frac) + m.loop[(k + 1) % kLoopFrames] * frac;
    worst = std::max(worst, std::fabs(after[i] - expected));
  }
  EXPECT_LT(worst, 0.002);
}

}  // namespace
}  // namespace velmo::rhythm
