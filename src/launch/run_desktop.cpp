/*
 * Runs the app in a real window, either on the platform's own loop or driven by a script. Sound
 * and services are set up first, because the world is constructed with them; the run's objects
 * follow, and only then is the first screen started. With a script, the driver's hooks turn each
 * frame, touch and key into a call on the window.
 */
#include "launch/run_desktop.hpp"

#include <chrono>
#include <iostream>
#include <string>

#include "app/screens.hpp"
#include "app/script_globals.hpp"
#include "launch/desktop_sound.hpp"
#include "launch/run_objects.hpp"
#include "launch/script_session.hpp"
#include "platform/core/world.hpp"
#include "platform/headless/script_driver.hpp"
#include "platform/sdl/desktop_loop.hpp"
#include "platform/services/desktop_services.hpp"

namespace velmo::launch {
namespace {

// A script through the real window: its input goes into the window's event queue and its frames run
// on the window's schedule. The log holds the driver's own lines (the sound is real, not recorded).
int runScriptInWindow(const Options& options, AppParts& parts, core::World& world,
                      const sdl::DesktopHooks& desktopHooks, const sdl::DesktopOptions& desktop) {
  // Opened before the window, so a script session that cannot be opened ends with 2 and no window
  // appears.
  auto session = ScriptSession::open(options);
  if (!session) return 2;
  session->follow(world);

  std::string error;
  auto window = sdl::DesktopWindow::open(world, desktopHooks, desktop, error);
  if (!window) {
    std::cerr << "velmo: cannot open a window: " << error << '\n';
    return 1;
  }
  world.start(options.screen.empty() ? app::kFirstScreen : options.screen);
  headless::ScriptHooks hooks;
  app::addGlobalHooks(hooks, parts.context.globals);
  hooks.runFrame = [&window] { return window->runFrame(); };
  hooks.pointer = [&window](int id, headless::PointerChange change, double x, double y) {
    using C = headless::PointerChange;
    using A = sdl::PointerAction;
    // A change that is neither Down nor Move is sent as Up.
    window->sendPointer(id, change == C::Down ? A::Down : change == C::Move ? A::Move : A::Up, x, y);
  };
  hooks.key = [&window](int code, bool down) { window->sendKey(code, down); };
  hooks.screenshot = [&window](const std::string& path, std::string& why) {
    return window->screenshot(path, why);
  };
  headless::ScriptDriver driver(world, session->log(), hooks);
  bool ok = driver.run(session->script());
  // Tried even after a failed script, to show where it ended. A picture that cannot be saved makes
  // the exit code 3 although every script line passed.
  if (!options.screenshot.empty() && !window->screenshot(options.screenshot, error)) {
    std::cerr << "velmo: cannot save the screenshot " << options.screenshot << ": " << error << '\n';
    ok = false;
  }
  // A log that opened but could not be written is a bad command line, as headless.
  if (session->logFailed()) return 2;
  return ok ? 0 : 3;
}

}  // namespace

int runDesktop(const Options& options, AppParts& parts, services::Settings& settings) {
  DesktopSound audio;
  if (!audio.open(options)) return 1;
  services::DesktopServices device;
  // The call to sound() picks the mixer or the silent sound by whether a device was opened, so it
  // has to come after audio.open.
  core::World world({parts.kinds, parts.screens, parts.pictures, audio.sound(), device.bundle(&settings)});
  world.setUserData(&parts.context);
  // A silent run has no loader, and soundsLoaded is then left as it was.
  if (const audio::SampleLoader* loader = audio.loader())
    parts.context.soundsLoaded = [loader] { return loader->done(); };
  // Without --seed the clock supplies one, so runs differ; a headless run falls back to 1 instead.
  auto seed = options.seed.value_or(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  world.random().seed(seed);

  sdl::DesktopHooks hooks{&device.messageBox, &device.ads, &device.power};
  sdl::DesktopOptions desktop;
  desktop.fullscreen = options.fullscreen;
  desktop.maxFrames = options.frames;
  desktop.pictureDirectory = pictureDirectory();
  desktop.fonts = parts.fonts;
  desktop.screenshotPath = options.screenshot;
  desktop.firstFrameShown = [&audio] { audio.startLoading(); };
  // Declared after the world, so it is destroyed first: its destructor still writes to the world.
  // It must also exist before the first screen starts, since it loads the saved points.
  RunObjects run(world, parts.context, settings);
  if (options.script.empty()) {
    world.start(options.screen.empty() ? app::kFirstScreen : options.screen);
    return sdl::runDesktop(world, hooks, desktop);
  }
  return runScriptInWindow(options, parts, world, hooks, desktop);
}

}  // namespace velmo::launch
