/*
 * Prepares a screen with the settings, kinds and layouts a test supplies, then lets the test step
 * frames and read back the log and the overlay texts. All that the test supplies is in place
 * before start(), which enters the screen.
 */
#include "support/shell_world.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <sstream>
#include <variant>

#include "app/asset_paths.hpp"
#include "app/script_globals.hpp"
#include "screens/app_screens.hpp"

namespace velmo::testing {

ShellWorld::ShellWorld(const std::string& screen, const Layout& extra, const std::vector<File>& files,
                       std::function<bool()> soundsLoaded, const Kinds& kinds)
    : ScriptedWorld("velmo-shell") {
  if (soundsLoaded) context_.soundsLoaded = std::move(soundsLoaded);
  // Written before the observer is attached, so the test's own values leave no "ini" lines in the
  // log.
  for (const File& f : files) settings_->writeReal(f.file, f.section, f.key, f.value);
  // Writes made by the world show in the log as the headless app logs them.
  settings_->setWriteObserver(
      [this](std::string_view file, std::string_view section, std::string_view key, std::string_view value) {
        log_.write("ini " + std::string(file) + " " + std::string(section) + " " + std::string(key) + " " +
                   std::string(value));
      });

  screens::registerKinds(kinds_);
  // Runs after the app's registration so that the callback can look up which kinds exist, as
  // addBankStandIns does.
  if (kinds) kinds(kinds_);
  screens::layOutScreens(screens_);
  if (extra) extra(screens_);
  start(screen, true);
}

// The condition is checked only after a frame, so one frame runs even if it already holds, and a
// limit of 0 returns -1 unchecked.
std::int64_t ShellWorld::runUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    frames(1);
    if (done()) return world_->frameNumber();
  }
  return -1;
}

std::vector<std::string> ShellWorld::logged(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& line : log_.lines()) {
    auto event = line.find(' ', 2);
    // Compares from just after the frame number; an empty prefix accepts each line that has an
    // event.
    if (event != std::string::npos && line.compare(event + 1, prefix.size(), prefix) == 0)
      out.push_back(line);
  }
  return out;
}

std::vector<std::string> ShellWorld::overlayTexts() const {
  std::vector<std::string> out;
  for (const auto& command : world_->drawList().overlay())
    if (const auto* t = std::get_if<gfx::TextCommand>(&command)) out.push_back(t->text);
  return out;
}

}  // namespace velmo::testing
