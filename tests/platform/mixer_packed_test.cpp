// Packed samples in the mixer: a play unpacks them in the frame that starts them, they sound exactly
// as if held whole, and those no longer needed are packed away beyond the budget, their PCM freed only
// once the audio thread has mixed long past any voice that read it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mixer_fixture.hpp"

namespace velmo::audio::testing {
namespace {

constexpr std::size_t kFrames = 4800;  // 0.1 s
constexpr std::size_t kBytes = kFrames * sizeof(std::int16_t);

SampleId addPacked(SampleBank& bank, const std::string& name, double hz) {
  SampleId id = *bank.declare(name, GainGroup::Notes, Keeping::Packed);
  bank.install(id, sine(hz, 0.5, kFrames), 1, 48000);
  return id;
}

TEST(MixerPackedTest, APackedSampleStartsInItsFrameAndSoundsAsTheWholeOne) {
  SampleBank packedBank, wholeBank;
  const SampleId id = addPacked(packedBank, "tone", 440);
  add(wholeBank, "tone", sine(440, 0.5, kFrames));
  ASSERT_TRUE(packedBank.isLoaded(id));
  ASSERT_EQ(packedBank.data(id), nullptr);
  Mixer packedMixer(packedBank), wholeMixer(wholeBank);
  const SoundHandle h = packedMixer.play("tone", 0, false);
  wholeMixer.play("tone", 0, false);
  EXPECT_TRUE(packedMixer.isPlaying(h));
  EXPECT_NE(packedBank.data(id), nullptr);
  EXPECT_EQ(render(packedMixer, 2048), render(wholeMixer, 2048));
}

TEST(MixerPackedTest, BeyondTheBudgetTheOldestIdleArePackedAwayAndFreedLater) {
  SampleBank bank;
  std::vector<SampleId> ids;
  for (int i = 0; i < 4; ++i) ids.push_back(addPacked(bank, "n" + std::to_string(i), 200.0 + 100 * i));
  MixerConfig config;
  config.idleUnpackedBytes = 2 * kBytes;  // two idle ones
  config.freeAfterSeconds = 0.05;
  Mixer mixer(bank, config);
  const SoundHandle held = mixer.play("n0", 0, true);  // a loop: sounds until stopped
  for (int i = 1; i < 4; ++i) {
    mixer.play("n" + std::to_string(i), 0, false);
    render(mixer, 256);
  }
  render(mixer, kFrames + 512);  // n1 .. n3 have played out; n0 still loops
  render(mixer, 256);
  // n0 sounds, so it stays; of n1 .. n3 the two started last stay.
  EXPECT_NE(bank.data(ids[0]), nullptr);
  EXPECT_EQ(bank.data(ids[1]), nullptr);
  EXPECT_NE(bank.data(ids[2]), nullptr);
  EXPECT_NE(bank.data(ids[3]), nullptr);
  EXPECT_EQ(mixer.retiredCount(), 1u);
  render(mixer, 2400);  // 0.05 s mixed since
  render(mixer, 256);
  EXPECT_EQ(mixer.retiredCount(), 0u);

  // Stopped, the loop is idle too and the oldest start: it goes next, and plays again when asked.
  mixer.stop(held);
  render(mixer, 256);
  EXPECT_EQ(bank.data(ids[0]), nullptr);
  EXPECT_TRUE(mixer.isPlaying(mixer.play("n0", 0, false)));
  EXPECT_NE(bank.data(ids[0]), nullptr);
}

}  // namespace
}  // namespace velmo::audio::testing
