// How long a key takes to be heard: the real desktop loop (on SDL's dummy video driver) and the real
// audio device (dummy driver unless SDL_AUDIODRIVER says otherwise) with the mixer. A thread presses a
// key at random moments; the time runs from the moment the key event is pushed to the moment the
// mixer hands SDL the buffer holding the note's first frame: waiting for the frame, the frame itself,
// the command queue and the wait for the next audio buffer.
//
//   latency_probe [--presses N] [--audio-buffer FRAMES]

#include <SDL2/SDL.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/mixer.hpp"
#include "platform/audio/sample_bank.hpp"
#include "platform/core/world.hpp"
#include "platform/sdl/audio_device.hpp"
#include "platform/sdl/desktop_loop.hpp"

namespace {

using namespace velmo;
using Clock = std::chrono::steady_clock;

constexpr int kKeyCode = 65;  // A, as the app sees it
constexpr const char* kNote = "probe_note";

std::int64_t nowNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Times, written by the frame and audio threads and read by the pressing thread.
struct Stamps {
  std::atomic<std::int64_t> played{0};  // the frame ran the key press and called play()
  std::atomic<std::int64_t> heard{0};   // the buffer with the note's first frame left the mixer
};
Stamps stamps;

class ProbeKey : public core::Instance {
 public:
  void onKeyPress(int code) override {
    if (code != kKeyCode) return;
    stamps.played.store(nowNanoseconds());
    sound().play(kNote, 1, false);
  }
};

// The mixer says when a voice renders its first frame; the device says when that buffer is done.
class OnsetClock : public sdl::MixObserver {
 public:
  static void onset(void* self, audio::SoundHandle, std::size_t) noexcept {
    static_cast<OnsetClock*>(self)->pending_ = true;
  }
  void mixed(const float*, std::size_t) noexcept override {
    if (!pending_) return;
    pending_ = false;
    stamps.heard.store(nowNanoseconds());
  }

 private:
  bool pending_ = false;  // audio thread only
};

SDL_Event keyEvent(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  event.key.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = SDL_SCANCODE_A;
  event.key.keysym.sym = SDLK_a;
  return event;
}

template <typename Condition>
bool waitFor(Condition condition, std::chrono::milliseconds limit) {
  auto until = Clock::now() + limit;
  while (!condition()) {
    if (Clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

struct Samples {
  std::vector<double> total, toFrame, toAudio;  // milliseconds
};

// Presses the key at random moments, one at a time, and ends the loop when done.
void press(int presses, Samples& out, int& lost) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> gapMicros(40000, 120000);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the window and the device settle
  for (int i = 0; i < presses; ++i) {
    std::this_thread::sleep_for(std::chrono::microseconds(gapMicros(random)));
    stamps.played.store(0);
    stamps.heard.store(0);
    std::int64_t pushed = nowNanoseconds();
    SDL_Event down = keyEvent(SDL_KEYDOWN);
    SDL_PushEvent(&down);
    bool heard = waitFor([] { return stamps.heard.load() != 0; }, std::chrono::milliseconds(500));
    SDL_Event up = keyEvent(SDL_KEYUP);
    SDL_PushEvent(&up);
    if (!heard) {
      ++lost;
      continue;
    }
    double played = static_cast<double>(stamps.played.load() - pushed) / 1e6;
    double total = static_cast<double>(stamps.heard.load() - pushed) / 1e6;
    out.total.push_back(total);
    out.toFrame.push_back(played);
    out.toAudio.push_back(total - played);
  }
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
  int presses = 300;
  int bufferFrames = 256;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    if (option == "--presses") presses = std::atoi(argv[i + 1]);
    if (option == "--audio-buffer") bufferFrames = std::atoi(argv[i + 1]);
  }
  // No window or sound card is needed; a driver asked for explicitly is taken.
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);

  core::KindRegistry kinds;
  kinds.add<ProbeKey>("probe_key");
  core::ScreenRegistry screens;
  screens.add("probe");
  screens.place("probe", "probe_key", 0, 0);
  gfx::PictureCatalogue pictures;

  // A short loud note, over before the next press.
  audio::SampleBank bank;
  bank.install(*bank.declare(kNote, audio::GainGroup::Notes), std::vector<float>(960, 0.5f), 1, 48000);
  audio::Mixer mixer(bank);
  OnsetClock onsets;
  mixer.setOnsetObserver(&OnsetClock::onset, &onsets);
  std::string error;
  auto device = sdl::AudioDevice::open(mixer, {bufferFrames, &onsets}, error);
  if (!device) {
    std::fprintf(stderr, "latency_probe: no audio device: %s\n", error.c_str());
    return 1;
  }

  core::World world({kinds, screens, pictures, mixer, {}});
  world.start("probe");
  Samples samples;
  int lost = 0;
  std::thread presser(press, presses, std::ref(samples), std::ref(lost));
  int code = sdl::runDesktop(world, {}, {});
  presser.join();
  if (code != 0) return code;

  double frameMs = 1000.0 / core::kFramesPerSecond;
  double bufferMs = 1000.0 * device->bufferFrames() / device->sampleRate();
  double goal = frameMs + bufferMs;
  double p99 = percentile(samples.total, 0.99);
  std::printf("latency_probe: %zu presses (%d unheard), video %s, audio %s, %d frames at %d Hz\n",
              samples.total.size(), lost, std::getenv("SDL_VIDEODRIVER"), device->driver(),
              device->bufferFrames(), device->sampleRate());
  std::printf("  key to heard:    p50 %6.2f ms  p99 %6.2f ms  max %6.2f ms\n", percentile(samples.total, 0.5),
              p99, percentile(samples.total, 1));
  std::printf("  key to play():   p50 %6.2f ms  p99 %6.2f ms\n", percentile(samples.toFrame, 0.5),
              percentile(samples.toFrame, 0.99));
  std::printf("  play() to heard: p50 %6.2f ms  p99 %6.2f ms\n", percentile(samples.toAudio, 0.5),
              percentile(samples.toAudio, 0.99));
  std::printf("  goal: p99 at most one frame and one buffer, %.1f ms: %s\n", goal,
              p99 <= goal ? "met" : "missed");
  return 0;
}
