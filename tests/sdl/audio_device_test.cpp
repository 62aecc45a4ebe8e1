// The desktop audio device on SDL's dummy driver, which calls back at the pace of a real device.

#include "platform/sdl/audio_device.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/audio/mixer.hpp"

namespace velmo::sdl {
namespace {

// Counts, on the audio thread, the buffers delivered and the frames in them that were not silent.
class DeliveryCounter : public MixObserver {
 public:
  void mixed(const float* interleaved, std::size_t frames) noexcept override {
    std::size_t loud = 0;
    for (std::size_t i = 0; i < frames; ++i)
      if (interleaved[2 * i] != 0.0f || interleaved[2 * i + 1] != 0.0f) ++loud;
    buffers.fetch_add(1);
    loudFrames.fetch_add(loud);
  }
  std::atomic<std::size_t> buffers{0};
  std::atomic<std::size_t> loudFrames{0};
};

template <typename Condition>
bool within(std::chrono::milliseconds limit, Condition condition) {
  auto until = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

class AudioDeviceTest : public ::testing::Test {
 protected:
  AudioDeviceTest() {
    audio::SampleId id = *bank.declare("tone", audio::GainGroup::Notes);
    bank.install(id, std::vector<float>(48000, 0.25f), 1, 48000);
  }
  audio::SampleBank bank;
  audio::Mixer mixer{bank};
  DeliveryCounter counter;
};

TEST_F(AudioDeviceTest, PullsTheMixersOutputAtTheRequestedBuffer) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (int frames : {256, 1024}) {
    std::string error;
    auto device = AudioDevice::open(mixer, {frames, &counter}, error);
    ASSERT_NE(device, nullptr) << error;
    EXPECT_STREQ(device->driver(), "dummy");
    EXPECT_EQ(device->sampleRate(), 48000);
    EXPECT_EQ(device->bufferFrames(), frames);

    // The previous round's cut fades out in this device's first buffers: let it play out first.
    counter.buffers = 0;
    ASSERT_TRUE(within(std::chrono::seconds(2), [&] { return counter.buffers > 2; }));
    counter.loudFrames = 0;
    std::size_t seen = counter.buffers;
    ASSERT_TRUE(within(std::chrono::seconds(2), [&] { return counter.buffers > seen + 2; }));
    EXPECT_EQ(counter.loudFrames, 0u);  // nothing plays now

    audio::SoundHandle note = mixer.play("tone", 1, false);
    mixer.endFrame();
    EXPECT_TRUE(within(std::chrono::seconds(2), [&] { return counter.loudFrames > 0; }));
    mixer.stop(note);
    mixer.endFrame();
  }
}

TEST_F(AudioDeviceTest, NoUsableDriverOpensNothingAndSaysWhy) {
  ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  std::string error;
  EXPECT_EQ(AudioDevice::open(mixer, {256, &counter}, error), nullptr);
  EXPECT_FALSE(error.empty());
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace velmo::sdl
