// velmo: parses the command line, puts the app together on the desktop or the headless backend, and
// runs the frame loop.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/command_line.hpp"
#include "app/context.hpp"
#include "app/screens.hpp"
#include "app/setup.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/audio/sample_bank.hpp"
#include "platform/audio/sample_loader.hpp"
#include "platform/audio/silent_sound.hpp"
#include "platform/audio/sound_catalogue.hpp"
#include "platform/core/world.hpp"
#include "platform/headless/event_log.hpp"
#include "platform/headless/headless_services.hpp"
#include "platform/headless/recording_sound.hpp"
#include "platform/headless/script_driver.hpp"
#include "platform/sdl/audio_device.hpp"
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

// The desktop's sound: every catalogued sample declared in the bank and loaded from the baked files on
// a thread of its own, the mixer pulled by the audio device. Without a device the app runs silent.
class DesktopSound {
 public:
  bool open(const app::Options& options) {
    audio::SoundCatalogue catalogue;
    std::string error;
    if (!catalogue.loadDirectory(app::assetDirectory() + "/sounds", &error)) {
      std::fprintf(stderr, "velmo: %s\n", error.c_str());
      return false;
    }
    if (!audio::declareSamples(catalogue, bank_)) {
      std::fprintf(stderr, "velmo: more than %zu sounds are catalogued\n", bank_.capacity());
      return false;
    }
    mixer_.setReporter([](std::string_view name, audio::SampleProblem problem) {
      // A catalogued sample that did not load was already reported by the loader.
      if (problem == audio::SampleProblem::Unknown)
        std::fprintf(stderr, "velmo: no sound %.*s in the catalogues\n", static_cast<int>(name.size()),
                     name.data());
    });
    device_ = sdl::AudioDevice::open(mixer_, {options.audioBufferFrames, nullptr}, error);
    if (!device_) {
      std::fprintf(stderr, "velmo: no audio device (%s): running silent\n", error.c_str());
      return true;
    }
    loader_.emplace(bank_, app::bakedDirectory() + "/sounds",
                    [](std::string_view name, const std::string& why) {
                      std::fprintf(stderr, "velmo: sound %.*s: %s\n", static_cast<int>(name.size()),
                                   name.data(), why.c_str());
                    });
    loader_->start();
    return true;
  }

  audio::Sound& sound() { return device_ ? static_cast<audio::Sound&>(mixer_) : silent_; }
  // Null while silent: nothing to wait for.
  const audio::SampleLoader* loader() const { return loader_ ? &*loader_ : nullptr; }

 private:
  audio::SampleBank bank_;
  audio::Mixer mixer_{bank_};
  audio::SilentSound silent_;
  std::unique_ptr<sdl::AudioDevice> device_;  // closed before the mixer goes
  std::optional<audio::SampleLoader> loader_;
};

int runDesktop(const app::Options& options, Parts& parts, services::Settings& settings) {
  DesktopSound audio;
  if (!audio.open(options)) return 1;
  services::DesktopServices device;
  core::World world({parts.kinds, parts.screens, parts.pictures, audio.sound(), device.bundle(&settings)});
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
