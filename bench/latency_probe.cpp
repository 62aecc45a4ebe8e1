// How long a key takes to be heard in the real window: the app's keyboard screen (room261, every
// sound loaded) run by the real desktop loop, painted by SDL's software renderer (run it under Xvfb),
// and the real audio device with the mixer (SDL's dummy driver unless SDL_AUDIODRIVER says
// otherwise). A thread presses the hardware key of the low do at random moments; each time runs from
// the moment the key event is pushed to the moment the buffer holding the note's first frame has
// left the mixer, plus one output period of the device, measured from its own callbacks, for that
// buffer to come out: waiting for the frame, the frame, the command queue, the wait for the next
// buffer and the buffer itself.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" latency_probe [--presses N] [--audio-buffer FRAMES]
//            [--screen NAME] [--fullscreen] [--open KIND] [--tap KIND]
//
// --fullscreen fills the display (1920 x 1080 scales the layer by 2.25, not 2).
// --tap times a tap whose action fires on its release instead: the finger goes down on the first
// KIND, stays a moment, and the time runs from the push of its release (--open KIND first taps what
// shows it, `--open o_ses_acma_dugme --tap b_ses_51` a kit hit of the voice browser).
// --cold keeps no sample unpacked once it is silent, so every press unpacks its note: the first
// press of a note not played for a while.
// The device's late callbacks (a gap over 1.5 periods) and the machine's load close the report.

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "callback_gaps.hpp"
#include "percentile.hpp"
#include "platform/sdl/audio_device.hpp"
#include "platform/sdl/desktop_loop.hpp"
#include "platform/sdl/key_table.hpp"
#include "probe_app.hpp"

namespace {

using namespace velmo;
using Clock = std::chrono::steady_clock;

constexpr int kKeyCode = 96;  // the low do, keypad 0

std::int64_t nowNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Times, written by the frame and audio threads and read by the pressing thread.
struct Stamps {
  std::atomic<std::int64_t> played{0};     // the frame called play() for the key
  std::atomic<std::int64_t> published{0};  // the frame handed its commands to the mixer
  std::atomic<std::int64_t> heard{0};      // the buffer with the note's first frame left the mixer
  std::atomic<bool> armed{false};          // a press is on its way: the next play() is its note
};
Stamps stamps;

// The mixer as the app sees it, noting when the press's note is asked for and handed over.
class StampingSound final : public audio::Sound {
 public:
  explicit StampingSound(audio::Mixer& mixer) : mixer_(mixer) {}
  audio::SoundHandle play(std::string_view sample, int priority, bool loop,
                          std::optional<audio::GainGroup> group) override {
    if (stamps.armed.load() && stamps.played.load() == 0) stamps.played.store(nowNanoseconds());
    return mixer_.play(sample, priority, loop, group);
  }
  void stop(std::string_view sample) override { mixer_.stop(sample); }
  void stop(audio::SoundHandle handle) override { mixer_.stop(handle); }
  void stopAll() override { mixer_.stopAll(); }
  void stopGroup(audio::GainGroup group) override { mixer_.stopGroup(group); }
  void pauseAll() override { mixer_.pauseAll(); }
  void resumeAll() override { mixer_.resumeAll(); }
  void setRate(audio::SoundHandle handle, double rate) override { mixer_.setRate(handle, rate); }
  void setLevel(audio::SoundHandle handle, double level) override { mixer_.setLevel(handle, level); }
  void setSampleRate(std::string_view sample, double rate) override { mixer_.setSampleRate(sample, rate); }
  void setGain(audio::GainGroup group, double gain, double ramp) override {
    mixer_.setGain(group, gain, ramp);
  }
  bool isPlaying(audio::SoundHandle handle) const override { return mixer_.isPlaying(handle); }
  void endFrame() override {
    mixer_.endFrame();
    if (stamps.played.load() != 0 && stamps.published.load() == 0) stamps.published.store(nowNanoseconds());
  }

 private:
  audio::Mixer& mixer_;
};

// The mixer says when a voice renders its first frame; the device says when that buffer is done, and
// how far apart its callbacks really are.
class OnsetClock : public sdl::MixObserver {
 public:
  static void onset(void* self, audio::SoundHandle, std::size_t) noexcept {
    static_cast<OnsetClock*>(self)->pending_ = true;
  }
  void mixed(const float*, std::size_t frames) noexcept override {
    gaps.tick(static_cast<std::int64_t>(frames) * 1000000000LL / sdl::AudioDevice::kSampleRate);
    std::int64_t now = nowNanoseconds();
    if (last_ != 0) {
      spanNs_.store(spanNs_.load(std::memory_order_relaxed) + (now - last_), std::memory_order_relaxed);
      callbacks_.store(callbacks_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    }
    last_ = now;
    if (!pending_) return;
    pending_ = false;
    if (stamps.published.load() != 0 && stamps.heard.load() == 0) stamps.heard.store(now);
  }
  // The mean time between callbacks so far, in milliseconds.
  double periodMs() const {
    std::int64_t n = callbacks_.load(std::memory_order_acquire);
    return n ? static_cast<double>(spanNs_.load(std::memory_order_relaxed)) / 1e6 / static_cast<double>(n)
             : 0;
  }
  bench::CallbackGaps gaps;

 private:
  bool pending_ = false;  // audio thread only
  std::int64_t last_ = 0;
  std::atomic<std::int64_t> spanNs_{0};
  std::atomic<std::int64_t> callbacks_{0};
};

SDL_Event keyEvent(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = sdl::scancodeFor(kKeyCode);
  event.key.keysym.sym = SDL_GetKeyFromScancode(event.key.keysym.scancode);
  return event;
}

template <typename Condition>
bool waitFor(Condition condition, std::chrono::milliseconds limit) {
  auto until = Clock::now() + limit;
  while (!condition()) {
    if (Clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return true;
}

struct Samples {
  std::vector<double> handed, toPlay, toPublish;  // milliseconds after the push
};

// Where a tap goes, when the probe times taps rather than key presses.
struct TapAt {
  bool tapping = false;
  double x = 0, y = 0;  // in the layer
};

// Presses the key (or taps) at random moments, one at a time, and ends the loop when done.
void press(int presses, Samples& out, int& lost, const TapAt& tap, sdl::DesktopWindow& window) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> gapMicros(40000, 120000);
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));  // the window and the device settle
  for (int i = 0; i < presses; ++i) {
    std::this_thread::sleep_for(std::chrono::microseconds(gapMicros(random)));
    stamps.played.store(0);
    stamps.published.store(0);
    stamps.heard.store(0);
    std::int64_t pushed = 0;
    bool heard = false;
    if (tap.tapping) {
      // Pushed on the window's event queue from this thread, as the key events are.
      window.sendPointer(0, sdl::PointerAction::Down, tap.x, tap.y);
      std::this_thread::sleep_for(std::chrono::milliseconds(40));  // held for a moment, as a finger would
      stamps.armed.store(true);
      pushed = nowNanoseconds();
      window.sendPointer(0, sdl::PointerAction::Up, tap.x, tap.y);
      heard = waitFor([] { return stamps.heard.load() != 0; }, std::chrono::milliseconds(500));
      stamps.armed.store(false);
    } else {
      stamps.armed.store(true);
      pushed = nowNanoseconds();
      SDL_Event down = keyEvent(SDL_KEYDOWN);
      SDL_PushEvent(&down);
      heard = waitFor([] { return stamps.heard.load() != 0; }, std::chrono::milliseconds(500));
      stamps.armed.store(false);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));  // held for a moment, as a finger would
      SDL_Event up = keyEvent(SDL_KEYUP);
      SDL_PushEvent(&up);
    }
    if (!heard) {
      ++lost;
      continue;
    }
    auto ms = [pushed](const std::atomic<std::int64_t>& t) {
      return static_cast<double>(t.load() - pushed) / 1e6;
    };
    out.handed.push_back(ms(stamps.heard));
    out.toPlay.push_back(ms(stamps.played));
    out.toPublish.push_back(ms(stamps.published));
  }
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

}  // namespace

int main(int argc, char** argv) {
  int presses = 300;
  int bufferFrames = 256;
  std::string screen = "room261";
  bool fullscreen = false;
  std::string openKind, tapKind;
  bool cold = false;
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    if (option == "--fullscreen") fullscreen = true;
    if (option == "--cold") cold = true;
    if (i + 1 >= argc) continue;
    if (option == "--presses") presses = std::atoi(argv[++i]);
    if (option == "--audio-buffer") bufferFrames = std::atoi(argv[++i]);
    if (option == "--screen") screen = argv[++i];
    if (option == "--open") openKind = argv[++i];
    if (option == "--tap") tapKind = argv[++i];
  }
  bench::useProbeDrivers();
  bench::ProbeApp app;
  if (!app.assemble()) return 1;
  if (cold) {
    audio::MixerConfig config;
    config.idleUnpackedBytes = 0;
    app.mixer = std::make_unique<audio::Mixer>(app.bank, config);
  }
  std::size_t failed = app.loadEverySound();
  if (failed) std::fprintf(stderr, "latency_probe: %zu sounds did not load\n", failed);

  OnsetClock onsets;
  app.mixer->setOnsetObserver(&OnsetClock::onset, &onsets);
  std::string error;
  auto device = sdl::AudioDevice::open(*app.mixer, {bufferFrames, &onsets}, error);
  if (!device) {
    std::fprintf(stderr, "latency_probe: no audio device: %s\n", error.c_str());
    return 1;
  }
  StampingSound sound(*app.mixer);
  core::World world(app.parts(sound));
  world.setUserData(&app.context);
  world.start(screen);

  sdl::DesktopHooks hooks{&app.device.messageBox, &app.device.ads, &app.device.power};
  sdl::DesktopOptions options;
  options.pictureDirectory = app.pictureDirectory();
  options.fonts = app.fonts;
  options.fullscreen = fullscreen;
  auto window = sdl::DesktopWindow::open(world, hooks, options, error);
  if (!window) {
    std::fprintf(stderr, "latency_probe: no window: %s\n", error.c_str());
    return 1;
  }
  TapAt tap;
  if (!tapKind.empty()) {
    auto centreOf = [&world](const std::string& kind, double& x, double& y) {
      core::Instance* i = world.first(kind);
      core::Box b = i ? i->box() : core::Box{};
      x = b.centre.x;
      y = b.centre.y;
      return b.valid;
    };
    auto frames = [&window](int n) {
      for (int k = 0; k < n && window->runFrame(); ++k) {
      }
    };
    frames(120);
    double x = 0, y = 0;
    if (!openKind.empty()) {
      if (!centreOf(openKind, x, y)) {
        std::fprintf(stderr, "latency_probe: no %s to open\n", openKind.c_str());
        return 1;
      }
      window->sendPointer(0, sdl::PointerAction::Down, x, y);
      frames(6);
      window->sendPointer(0, sdl::PointerAction::Up, x, y);
      frames(120);
    }
    if (!centreOf(tapKind, x, y)) {
      std::fprintf(stderr, "latency_probe: no %s to tap\n", tapKind.c_str());
      return 1;
    }
    tap = TapAt{true, x, y};
  }
  onsets.gaps.start();
  Samples samples;
  int lost = 0;
  std::thread presser(press, presses, std::ref(samples), std::ref(lost), std::cref(tap), std::ref(*window));
  int code = window->run();
  presser.join();
  if (code != 0) return code;

  double nominalMs = 1000.0 * device->bufferFrames() / device->sampleRate();
  double periodMs = onsets.periodMs();
  std::vector<double> total;
  for (double t : samples.handed) total.push_back(t + periodMs);
  double frameMs = 1000.0 / core::kFramesPerSecond;
  double goal = frameMs + nominalMs;
  double p99 = bench::percentile(total, 0.99);
  std::printf(
      "latency_probe: %s%s%s, %zu presses (%d unheard), video %s, renderer software unless "
      "SDL_RENDER_DRIVER, "
      "audio %s, %d frames at %d Hz (%.2f ms; the device's callbacks came every %.2f ms)\n",
      screen.c_str(), tapKind.empty() ? "" : ", release of a tap on ", tapKind.c_str(), total.size(), lost,
      SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?", device->driver(),
      device->bufferFrames(), device->sampleRate(), nominalMs, periodMs);
  std::printf("  key to heard:        p50 %6.2f ms  p99 %6.2f ms  max %6.2f ms\n",
              bench::percentile(total, 0.5), p99, bench::percentile(total, 1));
  std::printf("  key to play():       p50 %6.2f ms  p99 %6.2f ms  max %6.2f ms\n",
              bench::percentile(samples.toPlay, 0.5), bench::percentile(samples.toPlay, 0.99),
              bench::percentile(samples.toPlay, 1));
  std::printf("  key to published:    p50 %6.2f ms  p99 %6.2f ms  max %6.2f ms\n",
              bench::percentile(samples.toPublish, 0.5), bench::percentile(samples.toPublish, 0.99),
              bench::percentile(samples.toPublish, 1));
  std::printf("  key to mixed buffer: p50 %6.2f ms  p99 %6.2f ms  max %6.2f ms\n",
              bench::percentile(samples.handed, 0.5), bench::percentile(samples.handed, 0.99),
              bench::percentile(samples.handed, 1));
  std::printf("  goal: p99 at most one frame and one buffer, %.1f ms: %s\n", goal,
              p99 <= goal ? "met" : "missed");
  const auto periodNs = static_cast<std::int64_t>(nominalMs * 1e6);
  onsets.gaps.print(periodNs);
  return 0;
}
