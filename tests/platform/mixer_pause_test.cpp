// A pause holds only what plays at that moment: a sound started while paused plays at once, and a
// resume brings back the held sound where it stopped.

#include <gtest/gtest.h>

#include "mixer_fixture.hpp"

namespace velmo::audio::testing {
namespace {

TEST(MixerPauseHolds, OnlyTheVoicesPlayingAtThePause) {
  SampleBank bank;
  add(bank, "held", constant(0.25f, 48000));
  add(bank, "later", constant(0.5f, 48000));
  Mixer mixer(bank);
  SoundHandle held = mixer.play("held", 10, true);
  render(mixer, 512);
  mixer.pauseAll();
  std::vector<float> silent = left(render(mixer, 1024));
  EXPECT_EQ(silent.back(), 0.0f);

  // Played while paused: heard at full level at once, the held loop stays silent beside it.
  SoundHandle later = mixer.play("later", 1, false);
  std::vector<float> menu = left(render(mixer, 1024));
  EXPECT_NEAR(menu[8], 0.5f, kPcmStep);
  EXPECT_NEAR(menu.back(), 0.5f, kPcmStep);

  // A second pause holds the newcomer too; the resume brings both back.
  mixer.pauseAll();
  EXPECT_EQ(left(render(mixer, 1024)).back(), 0.0f);
  mixer.resumeAll();
  EXPECT_NEAR(left(render(mixer, 1024)).back(), 0.75f, 2 * kPcmStep);
  EXPECT_TRUE(mixer.isPlaying(held));
  EXPECT_TRUE(mixer.isPlaying(later));
}

TEST(MixerPauseHolds, StopAllWhilePausedLeavesNothingToResume) {
  SampleBank bank;
  add(bank, "loop", constant(0.5f, 48000));
  Mixer mixer(bank);
  SoundHandle loop = mixer.play("loop", 10, true);
  render(mixer, 512);
  mixer.pauseAll();
  render(mixer, 1024);
  mixer.stopAll();
  render(mixer, 512);
  mixer.resumeAll();
  std::vector<float> after = left(render(mixer, 1024));
  EXPECT_FALSE(mixer.isPlaying(loop));
  for (float v : after) ASSERT_EQ(v, 0.0f);  // the cut came while silent: no fade to hear
}

}  // namespace
}  // namespace velmo::audio::testing
