// velmo: parses the command line, puts the app together on the desktop or the headless backend, and
// runs the frame loop.

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/command_line.hpp"
#include "app/context.hpp"
#include "app/screens.hpp"
#include "app/setup.hpp"
#include "platform/audio/silent_sound.hpp"
#include "platform/core/world.hpp"
#include "platform/headless/event_log.hpp"
#include "platform/headless/headless_services.hpp"
#include "platform/headless/recording_sound.hpp"
#include "platform/headless/script_driver.hpp"
#include "platform/sdl/desktop_loop.hpp"
#include "platform/services/desktop_services.hpp"

using namespace velmo;

namespace {

struct Parts {
  core::KindRegistry kinds;
  core::ScreenRegistry screens;
  gfx::PictureCatalogue pictures;
  app::Context context;
};

bool assemble(Parts& parts) {
  app::registerKinds(parts.kinds);
  app::layOutScreens(parts.screens);
  std::string error;
  if (!app::loadPictures(parts.pictures, app::assetDirectory(), &error)) {
    std::cerr << "velmo: " << error << '\n';
    return false;
  }
  return true;
}

int runHeadless(const app::Options& options, Parts& parts, services::Settings& settings) {
  std::ifstream script(options.script);
  if (!script) {
    std::cerr << "velmo: cannot read the script " << options.script << '\n';
    return 2;
  }
  std::ofstream logFile;
  if (!options.logFile.empty()) {
    logFile.open(options.logFile, std::ios::trunc);
    if (!logFile) {
      std::cerr << "velmo: cannot write the log " << options.logFile << '\n';
      return 2;
    }
  }
  headless::EventLog log(options.logFile.empty() ? &std::cout : &logFile);
  headless::RecordingSound sound(log);
  headless::HeadlessServices device(log);
  settings.setWriteObserver(
      [&log](std::string_view file, std::string_view section, std::string_view key, std::string_view value) {
        log.write("ini " + std::string(file) + " " + std::string(section) + " " + std::string(key) + " " +
                  std::string(value));
      });

  core::World world({parts.kinds, parts.screens, parts.pictures, sound, device.bundle(&settings)});
  world.setUserData(&parts.context);
  world.random().seed(options.seed.value_or(1));
  world.onFrameStart = [&log](std::int64_t frame) { log.setFrame(frame); };
  world.onScreenEnter = [&log](std::string_view name) { log.write("screen " + std::string(name)); };
  world.onError = [&log](const std::string& message) { log.write("error " + message); };

  headless::ScriptHooks hooks;
  hooks.getGlobal = [&parts](std::string_view name, double& value) {
    return app::getGlobal(parts.context.globals, name, value);
  };
  hooks.setGlobal = [&parts](std::string_view name, double value) {
    return app::setGlobal(parts.context.globals, name, value);
  };
  hooks.setOnline = [&device](bool online) { device.network.setOnline(online); };
  hooks.setTilt = [&device](double y) { device.tilt.setTiltY(y); };
  hooks.scriptAd = [&device](std::string_view kind, std::string_view state) {
    services::AdKind k;
    return services::parseAdKind(kind, k) && device.ads.script(k, state);
  };

  world.start(options.screen.empty() ? app::kFirstScreen : options.screen);
  headless::ScriptDriver driver(world, log, hooks);
  return driver.run(script) ? 0 : 3;
}

int runDesktop(const app::Options& options, Parts& parts, services::Settings& settings) {
  audio::SilentSound sound;
  services::DesktopServices device;
  core::World world({parts.kinds, parts.screens, parts.pictures, sound, device.bundle(&settings)});
  world.setUserData(&parts.context);
  auto seed = options.seed.value_or(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  world.random().seed(seed);
  world.start(options.screen.empty() ? app::kFirstScreen : options.screen);

  sdl::DesktopHooks hooks{&device.messageBox, &device.ads, &device.power};
  sdl::DesktopOptions desktop;
  desktop.fullscreen = options.fullscreen;
  desktop.maxFrames = options.frames;
  return sdl::runDesktop(world, hooks, desktop);
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "velmo: " << error << '\n' << app::usage();
    return 2;
  }
  if (options->help) {
    std::cout << app::usage();
    return 0;
  }
  Parts parts;
  if (!assemble(parts)) return 1;
  services::Settings settings(options->dataDir.empty() ? services::Settings::defaultDirectory()
                                                       : options->dataDir);
  return options->headless ? runHeadless(*options, parts, settings) : runDesktop(*options, parts, settings);
}
