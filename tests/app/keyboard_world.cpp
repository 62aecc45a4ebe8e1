/*
 * Sets up a whole app world without a window for the keyboard tests and lets them play it by
 * script. The constructor fills the kinds, screens and pictures, builds the world from them, ties
 * the script driver to it and then starts the requested screen. Scripts passed to run() drive that
 * world, and the remaining methods read back what it sounds, holds pressed and draws.
 */
#include "keyboard_world.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <variant>

#include "app/globals.hpp"
#include "app/setup.hpp"

namespace velmo::testing {
namespace {

// The keyboard's pictures at the sizes of the touch areas they are drawn over. Only the flashes' sizes
// are behaviour here (a white-key flash goes when the pointer leaves it).
constexpr const char* kPictures = R"(# name	width	height	origin_x	origin_y	frames
aaabb12	60	160	0	0	1
basik_tus	60	160	0	0	1
basik_3	64	160	0	0	1
bolsuk	60	137	0	0	1
lee	60	137	0	0	1
le_kara	60	137	0	0	1
siyah_tus	40	66	0	0	1
siyah_tus2	40	66	0	0	1
siyah_tus_bas	40	66	0	0	1
ritim_atak_dogme	60	43	0	0	1
ritim_atak_dogme2	66	43	0	0	1
ss	50	32	0	0	1
o_le_kara	60	137	0	0	1
o_le_siyah	40	66	0	0	1
)";

// Each name serves twice, as a screen and as the kind placed on it; with the three shared kinds
// that makes four placements a layout, all at 0, 0.
constexpr const char* kLayouts[] = {"o_ses_kontrol", "o_ses_kontrol_syh_acik", "o_ses_kontrol1",
                                    "o_ses_kontrol_2"};

}  // namespace

KeyboardWorld::KeyboardWorld(const std::string& screen) {
  app::registerKinds(kinds_);
  app::layOutScreens(screens_);
  for (const char* layout : kLayouts) {
    for (const char* kind : {layout, "cal", "cal_karma", "yeni_sesler_cal"})
      screens_.place(layout, kind, 0, 0);
  }
  std::string error;
  EXPECT_TRUE(pictures_.loadText(kPictures, &error)) << error;
  world_ = std::make_unique<core::World>(core::WorldParts{kinds_, screens_, pictures_, sound_, {}});
  world_->setUserData(&context_);
  // Set before start(), so an error raised while the first screen is created already fails the
  // test.
  world_->onError = [](const std::string& message) { ADD_FAILURE() << message; };
  headless::ScriptHooks hooks;
  // Scripts read and write the same globals the world reaches through its user data, so a value
  // set by a script is seen by the app code.
  hooks.getGlobal = [this](std::string_view name, double& value) {
    return app::getGlobal(context_.globals, name, value);
  };
  hooks.setGlobal = [this](std::string_view name, double value) {
    return app::setGlobal(context_.globals, name, value);
  };
  driver_ = std::make_unique<headless::ScriptDriver>(*world_, log_, hooks);
  world_->start(screen);
}

void KeyboardWorld::run(const std::string& script) {
  std::istringstream in(script);
  // A failed script is reported with its full text, but the test goes on.
  EXPECT_TRUE(driver_->run(in)) << script;
}

std::vector<std::string> KeyboardWorld::sounding() const {
  std::vector<std::string> out;
  for (const auto& v : sound_.playing()) out.push_back(v.sample);
  return out;
}

std::vector<int> KeyboardWorld::pressedCodes() const {
  std::vector<int> out;
  // Walking the codes upwards gives an ascending list, whatever the order of the presses.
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

// Positions are compared exactly, without tolerance, and the first match wins. The pointer leads
// into the world's draw list, so use it before that list changes.
const gfx::SpriteCommand* KeyboardWorld::drawn(const std::string& picture, double x, double y) const {
  for (const auto& command : world_->drawList().world())
    if (const auto* s = std::get_if<gfx::SpriteCommand>(&command))
      if (pictures_.get(s->picture)->name == picture && s->x == x && s->y == y) return s;
  return nullptr;
}

}  // namespace velmo::testing
