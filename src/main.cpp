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
#include "platform/sdl/offscreen_layer.hpp"
#include "platform/services/desktop_services.hpp"

using namespace velmo;

namespace {

struct Parts {
  core::KindRegistry kinds;
  core::ScreenRegistry screens;
  gfx::PictureCatalogue pictures;
  gfx::FontTable fonts;
  app::Context context;
};

std::string pictureDirectory() {
  return app::bakedDirectory() + "/pictures";
}

// A missing font table is no reason to stop: every text then takes the built-in default face.
void loadFonts(gfx::FontTable& fonts) {
  std::string error;
  if (!fonts.loadFile(app::assetDirectory() + "/fonts.tsv", &error))
    std::cerr << "velmo: fonts.tsv: " << error << "; texts are drawn in the default font\n";
}

// The driver's log: the --log file, else standard output. Null (after a message) when it cannot be written.
std::ostream* openLog(const app::Options& options, std::ofstream& file) {
  if (options.logFile.empty()) return &std::cout;
  file.open(options.logFile, std::ios::trunc);
  if (file) return &file;
  std::cerr << "velmo: cannot write the log " << options.logFile << '\n';
  return nullptr;
}

void addGlobalHooks(headless::ScriptHooks& hooks, Parts& parts) {
  hooks.getGlobal = [&parts](std::string_view name, double& value) {
    return app::getGlobal(parts.context.globals, name, value);
  };
  hooks.setGlobal = [&parts](std::string_view name, double value) {
    return app::setGlobal(parts.context.globals, name, value);
  };
}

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
  std::ostream* logStream = openLog(options, logFile);
  if (!logStream) return 2;
  headless::EventLog log(logStream);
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
  addGlobalHooks(hooks, parts);
  // Pictures are read from disk only when a script asks for a screenshot.
  std::unique_ptr<sdl::OffscreenLayer> camera;
  hooks.screenshot = [&](const std::string& path, std::string& error) {
    if (!camera)
      camera = std::make_unique<sdl::OffscreenLayer>(parts.pictures, pictureDirectory(), parts.fonts);
    return camera->screenshot(world.drawList(), path, error);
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

// A script through the real window: its input goes into the window's event queue and its frames run
// on the window's schedule. The log holds the driver's own lines (the sound is real, not recorded).
int runScriptInWindow(const app::Options& options, Parts& parts, core::World& world,
                      const sdl::DesktopHooks& desktopHooks, const sdl::DesktopOptions& desktop) {
  std::ifstream script(options.script);
  if (!script) {
    std::cerr << "velmo: cannot read the script " << options.script << '\n';
    return 2;
  }
  std::ofstream logFile;
  std::ostream* logStream = openLog(options, logFile);
  if (!logStream) return 2;
  headless::EventLog log(logStream);
  world.onFrameStart = [&log](std::int64_t frame) { log.setFrame(frame); };
  world.onScreenEnter = [&log](std::string_view name) { log.write("screen " + std::string(name)); };
  world.onError = [&log](const std::string& message) { log.write("error " + message); };

  std::string error;
  auto window = sdl::DesktopWindow::open(world, desktopHooks, desktop, error);
  if (!window) {
    std::cerr << "velmo: cannot open a window: " << error << '\n';
    return 1;
  }
  world.start(options.screen.empty() ? app::kFirstScreen : options.screen);
  headless::ScriptHooks hooks;
  addGlobalHooks(hooks, parts);
  hooks.runFrame = [&window] { return window->runFrame(); };
  hooks.pointer = [&window](int id, headless::PointerChange change, double x, double y) {
    using C = headless::PointerChange;
    using A = sdl::PointerAction;
    window->sendPointer(id, change == C::Down ? A::Down : change == C::Move ? A::Move : A::Up, x, y);
  };
  hooks.key = [&window](int code, bool down) { window->sendKey(code, down); };
  hooks.screenshot = [&window](const std::string& path, std::string& why) {
    return window->screenshot(path, why);
  };
  headless::ScriptDriver driver(world, log, hooks);
  bool ok = driver.run(script);
  if (!options.screenshot.empty() && !window->screenshot(options.screenshot, error)) {
    std::cerr << "velmo: cannot save the screenshot " << options.screenshot << ": " << error << '\n';
    ok = false;
  }
  return ok ? 0 : 3;
}

int runDesktop(const app::Options& options, Parts& parts, services::Settings& settings) {
  DesktopSound audio;
  if (!audio.open(options)) return 1;
  services::DesktopServices device;
  core::World world({parts.kinds, parts.screens, parts.pictures, audio.sound(), device.bundle(&settings)});
  world.setUserData(&parts.context);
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
  if (options.script.empty()) {
    world.start(options.screen.empty() ? app::kFirstScreen : options.screen);
    return sdl::runDesktop(world, hooks, desktop);
  }
  return runScriptInWindow(options, parts, world, hooks, desktop);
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
  loadFonts(parts.fonts);
  services::Settings settings(options->dataDir.empty() ? services::Settings::defaultDirectory()
                                                       : options->dataDir);
  return options->headless ? runHeadless(*options, parts, settings) : runDesktop(*options, parts, settings);
}
