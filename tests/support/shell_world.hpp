#pragma once
// A headless world of the real app's kinds and screens for the shell's tests: settings files in a
// fresh directory, the headless services logging what is asked of them (power, ads), the recording
// sound, the script driver, and a log line per screen entered. Extra screens can be laid out first.

#include <filesystem>
#include <functional>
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

class ShellWorld {
 public:
  using Layout = std::function<void(core::ScreenRegistry&)>;
  // Kinds added after the app's own: stand-ins for kinds other subsystems have not built yet.
  using Kinds = std::function<void(core::KindRegistry&)>;
  // `files` are written to the settings directory before the world starts: {file, section, key, value}.
  struct File {
    std::string file, section, key;
    double value;
  };
  // `soundsLoaded` stands in for the desktop's sample loader (always loaded by default).
  explicit ShellWorld(const std::string& screen, const Layout& extra = {},
                      const std::vector<File>& files = {}, std::function<bool()> soundsLoaded = {},
                      const Kinds& kinds = {});
  ~ShellWorld();

  void run(const std::string& script);
  void frames(int n) { run("frames " + std::to_string(n) + "\n"); }
  // Runs frames until `done` holds or `limit` frames have run; returns the frame it held in, or -1.
  std::int64_t runUntil(const std::function<bool()>& done, int limit);

  core::World& world() { return *world_; }
  app::Globals& globals() { return context_.globals; }
  const std::vector<std::string>& log() const { return log_.lines(); }
  // Log lines whose event (after "F n ") starts with `prefix`, frame and all.
  std::vector<std::string> logged(const std::string& prefix) const;
  core::Instance* first(const std::string& kind) const { return world_->first(kind); }
  std::string pictureOf(const core::Instance& i) const;
  std::vector<std::string> overlayTexts() const;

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
