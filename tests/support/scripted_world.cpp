/*
 * Brings a headless app world up in two stages and takes it down again. The constructor makes only
 * the settings directory; a derived class then fills the kinds and screens, and start() builds the
 * world and its driver over them. Until start() has run there is no world or driver, so run(),
 * frames() and world() must wait for it.
 */
#include "support/scripted_world.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <sstream>

#include "app/asset_paths.hpp"
#include "app/script_globals.hpp"

namespace velmo::testing {

ScriptedWorld::ScriptedWorld(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp replaces the X characters in place, so it needs a writable buffer, and it creates the
  // directory under a unique name.
  dir_ = mkdtemp(pattern.data());
  settings_ = std::make_unique<services::Settings>(dir_.string());
}

void ScriptedWorld::start(const std::string& screen, bool logScreens) {
  std::string error;
  EXPECT_TRUE(app::loadPictures(pictures_, app::assetDirectory(), &error)) << error;
  world_ = std::make_unique<core::World>(
      core::WorldParts{kinds_, screens_, pictures_, sound_, services_.bundle(settings_.get())});
  // As after the ad controller's consent flow, which these worlds do not run.
  context_.adsReady = true;
  world_->setUserData(&context_);
  // The handlers go in before world_->start, so that errors and log lines from entering the first
  // screen are caught too.
  world_->onError = [](const std::string& message) { ADD_FAILURE() << message; };
  world_->onFrameStart = [this](std::int64_t frame) { log_.setFrame(frame); };
  if (logScreens)
    world_->onScreenEnter = [this](std::string_view name) { log_.write("screen " + std::string(name)); };
  headless::ScriptHooks hooks;
  app::addGlobalHooks(hooks, context_.globals);
  hooks.setOnline = [this](bool online) { services_.network.setOnline(online); };
  hooks.scriptAd = [this](std::string_view kind, std::string_view state) {
    services::AdKind k;
    // The short circuit matters: k is used only once parseAdKind has accepted the name.
    return services::parseAdKind(kind, k) && services_.ads.script(k, state);
  };
  driver_ = std::make_unique<headless::ScriptDriver>(*world_, log_, hooks);
  world_->start(screen);
}

ScriptedWorld::~ScriptedWorld() {
  // The driver was built on the world, so it goes first. The error code overload keeps a failed
  // removal from throwing out of the destructor.
  driver_.reset();
  world_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void ScriptedWorld::run(const std::string& script) {
  std::istringstream in(script);
  EXPECT_TRUE(driver_->run(in)) << script;
}

std::string ScriptedWorld::pictureOf(const core::Instance& i) const {
  const gfx::Picture* p = pictures_.get(i.picture);
  return p ? p->name : "";
}

}  // namespace velmo::testing
