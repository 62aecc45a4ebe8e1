/*
 * Runs the app without a window by handing the world a recording sound and headless services that
 * share one event log with the script driver. The script's hooks reach into those services to set
 * the network, the tilt and the ads. A log that could not be written outranks a failed script
 * line: the exit code is then 2, not 3.
 */
#include "launch/run_headless.hpp"

#include <memory>
#include <string>

#include "app/screens.hpp"
#include "app/script_globals.hpp"
#include "launch/run_objects.hpp"
#include "launch/script_session.hpp"
#include "platform/core/world.hpp"
#include "platform/headless/headless_services.hpp"
#include "platform/headless/recording_sound.hpp"
#include "platform/headless/script_driver.hpp"
#include "platform/sdl/offscreen_layer.hpp"

namespace velmo::launch {

int runHeadless(const Options& options, AppParts& parts, services::Settings& settings) {
  auto session = ScriptSession::open(options);
  if (!session) return 2;
  headless::EventLog& log = session->log();
  headless::RecordingSound sound(log);
  headless::HeadlessServices device(log);
  // Set before RunObjects touches the settings, so a write made from there on is logged. A line
  // holds the word ini, then file, section, key and value, parted by spaces.
  settings.setWriteObserver(
      [&log](std::string_view file, std::string_view section, std::string_view key, std::string_view value) {
        log.write("ini " + std::string(file) + " " + std::string(section) + " " + std::string(key) + " " +
                  std::string(value));
      });

  core::World world({parts.kinds, parts.screens, parts.pictures, sound, device.bundle(&settings)});
  world.setUserData(&parts.context);
  // The fixed default seeds the generator alike on each run, so a script can be repeated.
  world.random().seed(options.seed.value_or(1));
  session->follow(world);

  headless::ScriptHooks hooks;
  app::addGlobalHooks(hooks, parts.context.globals);
  // Pictures are read from disk only when a script asks for a screenshot.
  std::unique_ptr<sdl::OffscreenLayer> camera;
  // The first request makes the camera and later ones use it again.
  hooks.screenshot = [&](const std::string& path, std::string& error) {
    if (!camera)
      camera = std::make_unique<sdl::OffscreenLayer>(parts.pictures, pictureDirectory(), parts.fonts);
    return camera->screenshot(world.drawList(), path, error);
  };
  hooks.setOnline = [&device](bool online) { device.network.setOnline(online); };
  hooks.setTilt = [&device](double y) { device.tilt.setTiltY(y); };
  hooks.scriptAd = [&device](std::string_view kind, std::string_view state) {
    services::AdKind k;
    // The parse comes first so that k is read only after it has been given a value.
    return services::parseAdKind(kind, k) && device.ads.script(k, state);
  };

  hooks.scriptConsent = [&device](std::string_view state, int type) {
    return device.ads.scriptConsent(state, type);
  };

  RunObjects run(world, parts.context, settings);
  world.start(options.screen.empty() ? app::kFirstScreen : options.screen);
  headless::ScriptDriver driver(world, log, hooks);
  const bool ok = driver.run(session->script());
  if (session->logFailed()) return 2;
  return ok ? 0 : 3;
}

}  // namespace velmo::launch
