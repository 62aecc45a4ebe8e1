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
                       std::function<bool()> soundsLoaded, const Kinds& kinds) {
  if (soundsLoaded) context_.soundsLoaded = std::move(soundsLoaded);
  std::string pattern = (std::filesystem::temp_directory_path() / "velmo-shell-XXXXXX").string();
  dir_ = mkdtemp(pattern.data());
  settings_ = std::make_unique<services::Settings>(dir_.string());
  for (const File& f : files) settings_->writeReal(f.file, f.section, f.key, f.value);
  // Writes made by the world show in the log as the headless app logs them.
  settings_->setWriteObserver(
      [this](std::string_view file, std::string_view section, std::string_view key, std::string_view value) {
        log_.write("ini " + std::string(file) + " " + std::string(section) + " " + std::string(key) + " " +
                   std::string(value));
      });

  screens::registerKinds(kinds_);
  if (kinds) kinds(kinds_);
  screens::layOutScreens(screens_);
  if (extra) extra(screens_);
  std::string error;
  EXPECT_TRUE(app::loadPictures(pictures_, app::assetDirectory(), &error)) << error;
  world_ = std::make_unique<core::World>(
      core::WorldParts{kinds_, screens_, pictures_, sound_, services_.bundle(settings_.get())});
  // As after the ad controller's consent flow, which these worlds do not run.
  context_.adsReady = true;
  world_->setUserData(&context_);
  world_->onError = [](const std::string& message) { ADD_FAILURE() << message; };
  world_->onFrameStart = [this](std::int64_t frame) { log_.setFrame(frame); };
  world_->onScreenEnter = [this](std::string_view name) { log_.write("screen " + std::string(name)); };
  headless::ScriptHooks hooks;
  app::addGlobalHooks(hooks, context_.globals);
  hooks.setOnline = [this](bool online) { services_.network.setOnline(online); };
  hooks.scriptAd = [this](std::string_view kind, std::string_view state) {
    services::AdKind k;
    return services::parseAdKind(kind, k) && services_.ads.script(k, state);
  };
  driver_ = std::make_unique<headless::ScriptDriver>(*world_, log_, hooks);
  world_->start(screen);
}

ShellWorld::~ShellWorld() {
  driver_.reset();
  world_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void ShellWorld::run(const std::string& script) {
  std::istringstream in(script);
  EXPECT_TRUE(driver_->run(in)) << script;
}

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
    if (event != std::string::npos && line.compare(event + 1, prefix.size(), prefix) == 0)
      out.push_back(line);
  }
  return out;
}

std::string ShellWorld::pictureOf(const core::Instance& i) const {
  const gfx::Picture* p = pictures_.get(i.picture);
  return p ? p->name : "";
}

std::vector<std::string> ShellWorld::overlayTexts() const {
  std::vector<std::string> out;
  for (const auto& command : world_->drawList().overlay())
    if (const auto* t = std::get_if<gfx::TextCommand>(&command)) out.push_back(t->text);
  return out;
}

}  // namespace velmo::testing
