#pragma once
// A headless world of the real app's kinds and screens for the shell's tests: settings files in a
// fresh directory, the headless services logging what is asked of them (power, ads), the recording
// sound, the script driver, and a log line per screen entered. Extra screens can be laid out first.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/scripted_world.hpp"

namespace velmo::testing {

class ShellWorld : public ScriptedWorld {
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

  // Runs frames until `done` holds or `limit` frames have run; returns the frame it held in, or -1.
  std::int64_t runUntil(const std::function<bool()>& done, int limit);

  // Log lines whose event (after "F n ") starts with `prefix`, frame and all.
  std::vector<std::string> logged(const std::string& prefix) const;
  core::Instance* first(const std::string& kind) const { return world_->first(kind); }
  std::vector<std::string> overlayTexts() const;
};

}  // namespace velmo::testing
