#pragma once
// What the headless test worlds share: the real app's kinds, screens and pictures, settings files in a
// fresh directory, the headless services logging what is asked of them, the recording sound, and the
// script driver (with `net` and `ad` lines) writing its log.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/context.hpp"
#include "platform/core/world.hpp"
#include "platform/headless/event_log.hpp"
#include "platform/headless/headless_services.hpp"
#include "platform/headless/recording_sound.hpp"
#include "platform/headless/script_driver.hpp"
#include "platform/services/settings.hpp"

namespace velmo::testing {

class ScriptedWorld {
 public:
  ~ScriptedWorld();
  ScriptedWorld(const ScriptedWorld&) = delete;
  ScriptedWorld& operator=(const ScriptedWorld&) = delete;

  void run(const std::string& script);
  void frames(int n) { run("frames " + std::to_string(n) + "\n"); }
  core::World& world() { return *world_; }
  app::Globals& globals() { return context_.globals; }
  services::Settings& settings() { return *settings_; }
  headless::RecordingSound& sound() { return sound_; }
  headless::HeadlessServices& device() { return services_; }
  app::Context& context() { return context_; }
  const std::vector<std::string>& log() const { return log_.lines(); }
  std::string pictureOf(const core::Instance& i) const;

 protected:
  // A fresh settings directory named after `prefix`.
  explicit ScriptedWorld(const std::string& prefix);
  // Reads the pictures, builds the world over the kinds and screens laid out so far and enters `screen`;
  // with `logScreens` every screen entered is a log line.
  void start(const std::string& screen, bool logScreens);

  std::filesystem::path dir_;
  core::KindRegistry kinds_;
  core::ScreenRegistry screens_;
  gfx::PictureCatalogue pictures_;
  app::Context context_;
  headless::EventLog log_;
  headless::RecordingSound sound_{log_};
  std::unique_ptr<services::Settings> settings_;
  headless::HeadlessServices services_{log_};
  std::unique_ptr<core::World> world_;
  std::unique_ptr<headless::ScriptDriver> driver_;
};

}  // namespace velmo::testing
