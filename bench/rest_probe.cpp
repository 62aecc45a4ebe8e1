// The window at rest and what it holds: the app's keyboard screen (room261) in the real desktop loop
// and window (software renderer unless SDL_RENDER_DRIVER says otherwise; run it under Xvfb) with the
// audio device on SDL's dummy driver and every sound loaded, as the desktop app is once its loading
// screen is done. Prints the resident memory once every sound is ready and after the window has run
// (its pictures are loaded by then), and the CPU the process used while the screen stood untouched.
//
// --whole paints every changed frame whole, as the window did before it painted in part;
// --fullscreen fills the display (1920 x 1080 scales the layer by 2.25, not 2);
// --states then goes through the states a user reaches on the keyboard screen, printing the resident
// memory with each panel open and again a few seconds after it closed (the rhythm list, the voice
// browser, the for-you panel, the pack shop), and after --use S seconds (180 unless told) of use:
// keys, style buttons, rhythms started from the list, every panel opened and closed again. The
// late audio callbacks of the whole run close the report.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" rest_probe [--seconds S] [--settle S] [--screen NAME] [--whole]
//            [--fullscreen] [--states [--use S]]

#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "callback_gaps.hpp"
#include "platform/sdl/audio_device.hpp"
#include "platform/sdl/desktop_loop.hpp"
#include "probe_app.hpp"

namespace {

using namespace velmo;

// VmRSS from /proc/self/status, in MiB.
double residentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Counts the device's late callbacks.
class GapObserver final : public sdl::MixObserver {
 public:
  void mixed(const float*, std::size_t frames) noexcept override {
    gaps.tick(static_cast<std::int64_t>(frames) * 1000000000LL / sdl::AudioDevice::kSampleRate);
  }
  bench::CallbackGaps gaps;
};

// Drives the real window as a finger would: taps on what the screen shows, by kind.
class User {
 public:
  User(sdl::DesktopWindow& window, core::World& world) : window_(window), world_(world) {}

  void run(double seconds) {
    for (auto n = static_cast<std::int64_t>(seconds * core::kFramesPerSecond); n > 0 && window_.runFrame();
         --n) {
    }
  }
  // A tap on the first instance of `kind` (false when the screen has none to touch).
  bool tap(const char* kind) {
    core::Instance* i = world_.first(kind);
    core::Box b = i ? i->box() : core::Box{};
    if (!b.valid) return false;
    window_.sendPointer(0, sdl::PointerAction::Down, b.centre.x, b.centre.y);
    run(0.1);
    window_.sendPointer(0, sdl::PointerAction::Up, b.centre.x, b.centre.y);
    run(0.1);
    return true;
  }
  void key(int code) {
    window_.sendKey(code, true);
    run(0.15);
    window_.sendKey(code, false);
    run(0.05);
  }

 private:
  sdl::DesktopWindow& window_;
  core::World& world_;
};

struct PanelState {
  const char* name;
  std::vector<const char*> open;   // taps that open it
  std::vector<const char*> close;  // taps that close it again, back to the keyboard screen
};

const std::vector<PanelState>& panelStates() {
  static const std::vector<PanelState> states = {
      {"the rhythm list", {"o_ritim_acma_dugme"}, {"o_b_kapat"}},
      {"the voice browser", {"o_ses_acma_dugme"}, {"o_b_kapat"}},
      {"the for-you panel", {"o_satin_al_reklamx"}, {"o_senin_icin_yazi_tr_tusu"}},
      {"the pack shop",
       {"o_satin_al_reklamx", "o_ritimler_karesi"},
       {"o_ritim_geri_don", "o_senin_icin_yazi_tr_tusu"}},
  };
  return states;
}

bool tapAll(User& user, const std::vector<const char*>& kinds) {
  for (const char* kind : kinds) {
    if (!user.tap(kind)) {
      std::printf("  (no %s to tap)\n", kind);
      return false;
    }
    user.run(1.0);
  }
  return true;
}

void walkStates(User& user, double useSeconds) {
  for (const PanelState& state : panelStates()) {
    if (!tapAll(user, state.open)) continue;
    user.run(2.0);
    const double open = residentMiB();
    tapAll(user, state.close);
    user.run(3.0);  // past the time a picture no longer drawn is kept
    std::printf("  %s: %.1f MiB open, %.1f MiB after it closed\n", state.name, open, residentMiB());
  }
  // A user's minutes: notes, style buttons, rhythms from the list, the panels, each now and then.
  std::mt19937 random(41);
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(useSeconds);
  const char* styles[] = {"aa_1_bos", "aa_2_bos", "aa_3_bos", "aa_4_bos", "aa_5_bos"};
  while (std::chrono::steady_clock::now() < until) {
    switch (random() % 6) {
      case 0:
      case 1:
        for (int k = 0; k < 8; ++k) user.key(96 + static_cast<int>(random() % 10));
        break;
      case 2:
        user.tap(styles[random() % 5]);
        user.run(2.0);
        break;
      case 3:
        if (user.tap("o_ritim_acma_dugme")) {
          user.run(1.0);
          user.tap(("b_ritim_" + std::to_string(1 + random() % 20)).c_str());
          user.run(1.0);
          user.tap("o_b_kapat");
        }
        user.run(2.0);
        break;
      default: {
        const PanelState& state = panelStates()[random() % panelStates().size()];
        if (tapAll(user, state.open)) {
          user.run(1.0);
          tapAll(user, state.close);
        }
        break;
      }
    }
  }
  user.run(3.0);
  std::printf("  after %.0f s of use: %.1f MiB\n", useSeconds, residentMiB());
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 5;
  int settle = 4;
  std::string screen = "room261";
  bool whole = false, fullscreen = false, states = false;
  double useSeconds = 180;
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    if (option == "--whole") whole = true;
    if (option == "--fullscreen") fullscreen = true;
    if (option == "--states") states = true;
    if (i + 1 >= argc) continue;
    if (option == "--seconds") seconds = std::stod(argv[++i]);
    if (option == "--screen") screen = argv[++i];
    if (option == "--settle") settle = std::atoi(argv[++i]);
    if (option == "--use") useSeconds = std::stod(argv[++i]);
  }
  bench::useProbeDrivers();
  double atLaunch = residentMiB();
  bench::ProbeApp app;
  if (!app.assemble()) return 1;
  std::string error;
  GapObserver gaps;
  auto device = sdl::AudioDevice::open(*app.mixer, {256, &gaps}, error);
  if (!device) {
    std::fprintf(stderr, "rest_probe: no audio device: %s\n", error.c_str());
    return 1;
  }
  double beforeSounds = residentMiB();
  const auto loadStarted = std::chrono::steady_clock::now();
  std::size_t failed = app.loadEverySound();
  const double loadSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - loadStarted).count();
  double soundsReady = residentMiB();

  gaps.gaps.start();
  core::World world(app.parts(*app.mixer));
  world.setUserData(&app.context);
  world.start(screen);
  sdl::DesktopHooks hooks{&app.device.messageBox, &app.device.ads, &app.device.power};
  sdl::DesktopOptions options;
  options.pictureDirectory = app.pictureDirectory();
  options.fonts = app.fonts;
  options.paintInPart = !whole;
  options.fullscreen = fullscreen;
  auto window = sdl::DesktopWindow::open(world, hooks, options, error);
  if (!window) {
    std::fprintf(stderr, "rest_probe: no window: %s\n", error.c_str());
    return 1;
  }
  // Settling first: the first frames load the pictures, and the screen's entrance (a cloud drifting
  // off, a banner fading) plays out. Then the measured stretch.
  for (int i = 0; i < settle * core::kFramesPerSecond && window->runFrame(); ++i) {
  }
  double windowed = residentMiB();
  auto frames = static_cast<std::int64_t>(seconds * core::kFramesPerSecond);
  double cpuBefore = cpuSeconds();
  auto wallBefore = std::chrono::steady_clock::now();
  std::int64_t ran = 0;
  const sdl::PaintCounts paintedBefore = window->paintCounts();
  while (ran < frames && window->runFrame()) ++ran;
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
  double cpu = cpuSeconds() - cpuBefore;
  const sdl::PaintCounts& paintedAfter = window->paintCounts();
  const std::int64_t painted = paintedAfter.frames - paintedBefore.frames;
  const std::int64_t inPart = paintedAfter.partFrames - paintedBefore.partFrames;
  const long long pixels = paintedAfter.pixels - paintedBefore.pixels;

  std::size_t loaded = app.bank.loadedCount();
  std::printf("rest_probe: %s, %zu of %zu sounds loaded (%zu failed) in %.2f s\n", screen.c_str(), loaded,
              app.bank.size(), failed, loadSeconds);
  std::printf(
      "  resident: %.1f MiB at launch, %.1f MiB before the sounds, %.1f MiB with every sound ready, "
      "%.1f MiB with the window up (goal 200 MiB)\n",
      atLaunch, beforeSounds, soundsReady, windowed);
  std::printf(
      "  at rest: %lld frames (%lld painted) in %.2f s, CPU %.3f s = %.1f %% of one core (every thread)\n",
      static_cast<long long>(ran), static_cast<long long>(painted), wall, cpu, 100.0 * cpu / wall);
  std::printf(
      "  painted: %lld frames in part, %.1f %% of the output a painted frame on average; painting took "
      "%.2f ms a frame run\n",
      static_cast<long long>(inPart),
      painted > 0 ? 100.0 * static_cast<double>(pixels) / static_cast<double>(painted) /
                        static_cast<double>(paintedAfter.outputPixels)
                  : 0.0,
      ran > 0 ? 1000.0 * (paintedAfter.seconds - paintedBefore.seconds) / static_cast<double>(ran) : 0.0);
  std::printf("  sounds held: %.1f MiB whole, %.1f MiB packed\n",
              static_cast<double>(app.bank.wholeBytes()) / 1048576.0,
              static_cast<double>(app.bank.packedBytes()) / 1048576.0);
  if (states) {
    User user(*window, world);
    walkStates(user, useSeconds);
  }
  const std::int64_t periodNs =
      static_cast<std::int64_t>(device->bufferFrames()) * 1000000000LL / device->sampleRate();
  gaps.gaps.print(periodNs);
  return 0;
}
