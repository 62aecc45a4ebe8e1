#pragma once
// A headless keyboard screen for the panel tests: the app's own kinds and screens, settings files in a
// fresh directory, the script driver (with `net` and `ad` lines), and stand-ins for the kinds later
// parts of the app build (every missing member of the main-screen set, a style button, a tempo zone
// that answers under panels, the blink marker). A stand-in counts its steps, timers, presses and
// releases.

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

class StandIn : public app::Object {
 public:
  void onStep() override { ++steps; }
  void onTimer(int) override { ++timersFired; }
  void onPress(const core::PointerEvent&) override { ++presses; }
  void onHeld(const core::PointerEvent&) override { ++helds; }
  void onRelease(const core::PointerEvent&) override { ++releases; }
  int steps = 0, timersFired = 0, presses = 0, helds = 0, releases = 0;
};

// Where the stand-ins outside the main-screen set stand on both keyboard screens.
inline constexpr const char* kStyleButtonStandIn = "style_button_stand_in";
inline constexpr double kStyleButtonX = 300, kStyleButtonY = 300;
inline constexpr double kTempoZoneX = 450, kTempoZoneY = 300;  // `aa6`
inline constexpr double kEntryX = 40, kEntryY = 150;           // where a test lays `b_ses_1`

class PanelWorld {
 public:
  explicit PanelWorld(const std::string& screen = "room261");
  ~PanelWorld();

  void run(const std::string& script);
  void frames(int n) { run("frames " + std::to_string(n) + "\n"); }
  core::World& world() { return *world_; }
  app::Globals& globals() { return context_.globals; }
  services::Settings& settings() { return *settings_; }
  headless::RecordingSound& sound() { return sound_; }
  headless::HeadlessServices& device() { return services_; }
  app::Context& context() { return context_; }
  const std::vector<std::string>& log() const { return log_.lines(); }
  StandIn* standIn(const std::string& kind) const;
  std::string pictureOf(const core::Instance& i) const;
  // What a list opener does, all in one event: freeze the set, lay the chrome (voice browser's).
  void openList();
  // The close button, once it has grown in.
  void closeList();

 private:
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
