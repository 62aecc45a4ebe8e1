#include "support/keyboard_world.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <variant>

#include "app/asset_paths.hpp"
#include "app/script_globals.hpp"
#include "screens/app_screens.hpp"

namespace velmo::testing {
namespace {

constexpr const char* kLayouts[] = {"o_ses_kontrol", "o_ses_kontrol_syh_acik", "o_ses_kontrol1",
                                    "o_ses_kontrol_2"};

}  // namespace

KeyboardWorld::KeyboardWorld(const std::string& screen) {
  screens::registerKinds(kinds_);
  screens::layOutScreens(screens_);
  for (const char* layout : kLayouts) {
    for (const char* kind : {layout, "cal", "cal_karma", "yeni_sesler_cal"})
      screens_.place(layout, kind, 0, 0);
  }
  // The real picture catalogue: its sizes are the flashes' areas, and a picture a layout names but the
  // catalogue lacks fails the test through the world's error report.
  std::string error;
  EXPECT_TRUE(app::loadPictures(pictures_, app::assetDirectory(), &error)) << error;
  world_ = std::make_unique<core::World>(core::WorldParts{kinds_, screens_, pictures_, sound_, {}});
  // As after the ad controller's consent flow, which these worlds do not run.
  context_.adsReady = true;
  world_->setUserData(&context_);
  world_->onError = [](const std::string& message) { ADD_FAILURE() << message; };
  headless::ScriptHooks hooks;
  app::addGlobalHooks(hooks, context_.globals);
  driver_ = std::make_unique<headless::ScriptDriver>(*world_, log_, hooks);
  world_->start(screen);
  // The selected bank-A switch clicks as the screen starts; the keys' tests begin once it has rung
  // out (the recording sound keeps a one-shot until it is stopped).
  sound_.stop("dugme_ses");
}

void KeyboardWorld::run(const std::string& script) {
  std::istringstream in(script);
  EXPECT_TRUE(driver_->run(in)) << script;
}

std::vector<std::string> KeyboardWorld::sounding() const {
  std::vector<std::string> out;
  for (const auto& v : sound_.playing()) out.push_back(v.sample);
  return out;
}

std::vector<int> KeyboardWorld::pressedCodes() const {
  std::vector<int> out;
  for (int code = 0; code < input::kKeyCodeCount; ++code)
    if (world_->keys().pressed(code)) out.push_back(code);
  return out;
}

std::vector<std::string> KeyboardWorld::drawnPictures() const {
  std::vector<std::string> out;
  for (const auto& command : world_->drawList().world())
    if (const auto* s = std::get_if<gfx::SpriteCommand>(&command))
      out.push_back(pictures_.get(s->picture)->name);
  return out;
}

const gfx::SpriteCommand* KeyboardWorld::drawn(const std::string& picture, double x, double y) const {
  for (const auto& command : world_->drawList().world())
    if (const auto* s = std::get_if<gfx::SpriteCommand>(&command))
      if (pictures_.get(s->picture)->name == picture && s->x == x && s->y == y) return s;
  return nullptr;
}

}  // namespace velmo::testing
