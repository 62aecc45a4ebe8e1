// The window at rest and what it holds: the app's keyboard screen (room261) in the real desktop loop
// and window (software renderer unless SDL_RENDER_DRIVER says otherwise; run it under Xvfb) with the
// audio device on SDL's dummy driver and every sound loaded, as the desktop app is once its loading
// screen is done. Prints the resident memory once every sound is ready and after the window has run
// (its pictures are loaded by then), and the CPU the process used while the screen stood untouched.
//
// --whole paints every changed frame whole, as the window did before it painted in part;
// --fullscreen fills the display (1920 x 1080 scales the layer by 2.25, not 2).
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" rest_probe [--seconds S] [--settle S] [--screen NAME] [--whole]
//            [--fullscreen]

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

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

}  // namespace

int main(int argc, char** argv) {
  double seconds = 5;
  int settle = 4;
  std::string screen = "room261";
  bool whole = false, fullscreen = false;
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    if (option == "--whole") whole = true;
    if (option == "--fullscreen") fullscreen = true;
    if (i + 1 >= argc) continue;
    if (option == "--seconds") seconds = std::stod(argv[++i]);
    if (option == "--screen") screen = argv[++i];
    if (option == "--settle") settle = std::atoi(argv[++i]);
  }
  bench::useProbeDrivers();
  double atLaunch = residentMiB();
  bench::ProbeApp app;
  if (!app.assemble()) return 1;
  std::string error;
  auto device = sdl::AudioDevice::open(*app.mixer, {}, error);
  if (!device) {
    std::fprintf(stderr, "rest_probe: no audio device: %s\n", error.c_str());
    return 1;
  }
  double beforeSounds = residentMiB();
  std::size_t failed = app.loadEverySound();
  double soundsReady = residentMiB();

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
  std::printf("rest_probe: %s, %zu of %zu sounds loaded (%zu failed)\n", screen.c_str(), loaded,
              app.bank.size(), failed);
  std::printf(
      "  resident: %.1f MiB at launch, %.1f MiB before the sounds, %.1f MiB with every sound ready, "
      "%.1f MiB with the window up (goal 250 MB = %.1f MiB)\n",
      atLaunch, beforeSounds, soundsReady, windowed, 250e6 / 1048576.0);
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
  return 0;
}
