// The mixer with its three threads really apart: a loader installing PCM, an audio thread pulling
// blocks, and the frame thread playing and asking. Under the sanitizers this also shows that nothing
// is read after it is freed or before it is complete.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "mixer_fixture.hpp"
#include "platform/audio/mixer.hpp"

namespace velmo::audio {
namespace {

using namespace velmo::audio::testing;
using namespace std::chrono_literals;

TEST(MixerThreads, LoaderAudioAndFrameThreadsTogether) {
  SampleBank bank;
  std::vector<SampleId> ids;
  for (int i = 0; i < 32; ++i) ids.push_back(*bank.declare("s" + std::to_string(i), GainGroup::Notes));
  Mixer mixer(bank, {.voices = 64});

  std::atomic<bool> running{true};
  std::atomic<bool> finite{true};
  std::thread audio([&] {
    std::vector<float> out(2 * 256);
    while (running.load()) {
      mixer.mix(out.data(), 256);
      for (float x : out)
        if (!std::isfinite(x) || std::fabs(x) > 1) finite = false;
    }
  });
  std::thread loader([&] {
    for (SampleId id : ids) {
      std::vector<float> pcm = sine(200 + 10 * id, 0.2, 2400);
      bank.install(id, pcm, 1, 48000);
      std::this_thread::sleep_for(100us);
    }
  });

  std::vector<SoundHandle> handles;
  for (int frame = 0; frame < 400; ++frame) {
    handles.push_back(mixer.play("s" + std::to_string(frame % 32), frame % 3, false));
    if (frame % 10 == 0) mixer.stop(handles[handles.size() / 2]);
    mixer.endFrame();
    std::this_thread::sleep_for(200us);
  }
  loader.join();
  // Every one-shot plays out and the frame thread hears of it.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  auto anyPlaying = [&] {
    for (SoundHandle h : handles)
      if (mixer.isPlaying(h)) return true;
    return false;
  };
  while (anyPlaying() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
  running = false;
  audio.join();
  EXPECT_FALSE(anyPlaying());
  EXPECT_TRUE(finite.load());
  EXPECT_EQ(bank.loadedCount(), ids.size());
}

}  // namespace
}  // namespace velmo::audio
