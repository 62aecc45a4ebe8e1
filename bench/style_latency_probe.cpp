// How long a style button takes to be heard: the real desktop loop (SDL's dummy video driver) and the
// real audio device (dummy driver unless SDL_AUDIODRIVER says otherwise) with the mixer, and the app's
// own style buttons. A thread touches style button 1, then 2, then 1 ... at random moments (each press
// idles the other button and starts its own loop); the time runs from the moment the touch event is
// pushed to the moment the mixer hands SDL the buffer holding the loop's first frame.
//
//   style_latency_probe [--presses N] [--audio-buffer FRAMES]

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

#include "app/asset_paths.hpp"
#include "app/context.hpp"
#include "percentile.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/audio/sample_bank.hpp"
#include "platform/core/world.hpp"
#include "platform/sdl/audio_device.hpp"
#include "platform/sdl/desktop_loop.hpp"
#include "screens/app_screens.hpp"

namespace {

using namespace velmo;
using Clock = std::chrono::steady_clock;

// The two buttons and the loops their bank-A players start.
struct Button {
  const char* kind;
  double x, y;  // centre, layer coordinates
  const char* loop;
};
constexpr Button kButtons[] = {{"aa_1_bos", 200, 200, "snd_CarEngine"}, {"aa_2_bos", 300, 200, "sound1"}};

std::int64_t nowNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

std::atomic<std::int64_t> heard{0};  // the buffer with the loop's first frame left the mixer

class OnsetClock : public sdl::MixObserver {
 public:
  static void onset(void* self, audio::SoundHandle, std::size_t) noexcept {
    static_cast<OnsetClock*>(self)->pending_ = true;
  }
  void mixed(const float*, std::size_t) noexcept override {
    if (!pending_) return;
    pending_ = false;
    heard.store(nowNanoseconds());
  }

 private:
  bool pending_ = false;  // audio thread only
};

// A finger at a layer point, through the window's letterbox as the event translator undoes it.
SDL_Event finger(Uint32 type, double layerX, double layerY) {
  int w = 0, h = 0;
  SDL_GetWindowSize(SDL_GetWindowFromID(1), &w, &h);
  const double scale = std::min(w / 800.0, h / 480.0);
  const double left = (w - 800 * scale) / 2, top = (h - 480 * scale) / 2;
  SDL_Event event{};
  event.type = type;
  event.tfinger.type = type;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = 1;
  event.tfinger.x = static_cast<float>((left + layerX * scale) / w);
  event.tfinger.y = static_cast<float>((top + layerY * scale) / h);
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

void press(int presses, std::vector<double>& out, int& lost) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> gapMicros(40000, 120000);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the window and the device settle
  for (int i = 0; i < presses; ++i) {
    const Button& b = kButtons[i % 2];
    std::this_thread::sleep_for(std::chrono::microseconds(gapMicros(random)));
    heard.store(0);
    std::int64_t pushed = nowNanoseconds();
    SDL_Event down = finger(SDL_FINGERDOWN, b.x, b.y);
    SDL_PushEvent(&down);
    bool ok = waitFor([] { return heard.load() != 0; }, std::chrono::milliseconds(500));
    SDL_Event up = finger(SDL_FINGERUP, b.x, b.y);
    SDL_PushEvent(&up);
    std::this_thread::sleep_for(std::chrono::milliseconds(40));  // the release reaches a frame
    if (!ok) {
      ++lost;
      continue;
    }
    out.push_back(static_cast<double>(heard.load() - pushed) / 1e6);
  }
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

}  // namespace

int main(int argc, char** argv) {
  int presses = 200;
  int bufferFrames = 256;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    if (option == "--presses") presses = std::atoi(argv[i + 1]);
    if (option == "--audio-buffer") bufferFrames = std::atoi(argv[i + 1]);
  }
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);

  core::KindRegistry kinds;
  screens::registerKinds(kinds);
  core::ScreenRegistry screens;
  screens.add("probe");
  screens.place("probe", "bankA_acik", 0, 0);  // selects bank A
  for (const Button& b : kButtons) screens.place("probe", b.kind, b.x - 22, b.y - 20);
  gfx::PictureCatalogue pictures;  // the buttons' touch areas are their pictures' sizes
  std::string error;
  if (!app::loadPictures(pictures, app::assetDirectory(), &error)) {
    std::fprintf(stderr, "style_latency_probe: %s\n", error.c_str());
    return 1;
  }

  // Two second-long loops, loud from their first frame.
  audio::SampleBank bank;
  for (const Button& b : kButtons)
    bank.install(*bank.declare(b.loop, audio::GainGroup::Rhythm), std::vector<float>(48000, 0.3f), 1, 48000);
  audio::Mixer mixer(bank);
  OnsetClock onsets;
  mixer.setOnsetObserver(&OnsetClock::onset, &onsets);
  auto device = sdl::AudioDevice::open(mixer, {bufferFrames, &onsets}, error);
  if (!device) {
    std::fprintf(stderr, "style_latency_probe: no audio device: %s\n", error.c_str());
    return 1;
  }

  app::Context context;
  core::World world({kinds, screens, pictures, mixer, {}});
  world.setUserData(&context);
  world.start("probe");
  std::vector<double> samples;
  int lost = 0;
  std::thread presser(press, presses, std::ref(samples), std::ref(lost));
  int code = sdl::runDesktop(world, {}, {});
  presser.join();
  if (code != 0) return code;

  double goal = 1000.0 / core::kFramesPerSecond + 1000.0 * device->bufferFrames() / device->sampleRate();
  double p99 = bench::percentile(samples, 0.99);
  std::printf("style_latency_probe: %zu presses (%d unheard), video %s, audio %s, %d frames at %d Hz\n",
              samples.size(), lost, std::getenv("SDL_VIDEODRIVER"), device->driver(), device->bufferFrames(),
              device->sampleRate());
  std::printf("  style press to loop heard: p50 %6.2f ms  p99 %6.2f ms  max %6.2f ms\n",
              bench::percentile(samples, 0.5), p99, bench::percentile(samples, 1));
  std::printf("  goal: p99 at most one frame and one buffer, %.1f ms: %s\n", goal,
              p99 <= goal ? "met" : "missed");
  return 0;
}
