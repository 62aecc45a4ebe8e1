#include "support/loop_mix.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace velmo::bake {
namespace {

// A decaying tone, stereo with different channels so that a channel mix-up shows.
AudioBuffer ringingSound(std::size_t frames) {
  AudioBuffer sound;
  sound.channels = 2;
  sound.resize(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    double envelope = std::exp(-3.0 * static_cast<double>(i) / static_cast<double>(frames));
    sound.at(i, 0) = static_cast<float>(envelope * std::sin(0.05 * static_cast<double>(i)));
    sound.at(i, 1) = static_cast<float>(envelope * std::cos(0.031 * static_cast<double>(i)));
  }
  return sound;
}

TEST(LoopMixTest, TheLoopRepeatedEqualsThePatternPlayedOnAndOn) {
  // Tails up to two and a half loops long: they must fold back onto the start as often as they run past the
  // end.
  constexpr std::size_t kLoop = 1000;
  AudioBuffer longTail = ringingSound(2500);
  AudioBuffer shortHit = ringingSound(300);
  std::vector<PlacedSound> placed = {{0, &shortHit, 1.0f}, {640, &shortHit, 0.5f}, {990, &longTail, 0.8f}};
  AudioBuffer loop = mixLoop(kLoop, 2, placed);
  ASSERT_EQ(loop.frames(), kLoop);

  // The same pattern played eight times in a row, without any folding; past the longest tail it is periodic.
  constexpr std::size_t kRepeats = 8;
  AudioBuffer played;
  played.channels = 2;
  played.resize(kLoop * kRepeats + 3000);
  for (std::size_t r = 0; r < kRepeats; ++r)
    for (const auto& p : placed)
      for (std::size_t i = 0; i < p.sound->frames(); ++i)
        for (int c = 0; c < 2; ++c) played.at(r * kLoop + p.frame + i, c) += p.gain * p.sound->at(i, c);
  std::size_t steady = 5 * kLoop;
  for (std::size_t i = 0; i < kLoop; ++i)
    for (int c = 0; c < 2; ++c) ASSERT_NEAR(loop.at(i, c), played.at(steady + i, c), 1e-5) << i << " " << c;
}

TEST(LoopMixTest, AMonoHitLandsOnItsFrameInEveryChannel) {
  AudioBuffer click;
  click.resize(1);
  click.samples[0] = 0.5f;
  std::vector<PlacedSound> placed = {{37, &click, 1.0f}, {137, &click, 2.0f}};
  AudioBuffer loop = mixLoop(100, 2, placed);
  for (std::size_t i = 0; i < loop.frames(); ++i)
    for (int c = 0; c < 2; ++c) EXPECT_EQ(loop.at(i, c), i == 37 ? 1.5f : 0.0f) << i;
}

}  // namespace
}  // namespace velmo::bake
