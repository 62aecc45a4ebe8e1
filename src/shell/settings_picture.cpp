#include "shell/settings_picture.hpp"

#include "app/keyboard_displays.hpp"
#include "shell/menu_swaps.hpp"
#include "shell/theme_looks.hpp"

namespace velmo::shell {
namespace {
// The settings picture opens in place of its closed form and keeps that form's depth, so both stand at
// the picture's: in front of the display, the rhythm band and their lights and labels, behind the
// panels and the darkening.
constexpr double kButtonDepth = -60, kPictureDepth = -200;
}  // namespace

void LogoButton::onPress(const core::PointerEvent&) {
  runCloseAll(world());
  saveTheme(services(), g().renk);
  setPicture("v_logo_2");
  frame = 0;
  frameSpeed = 1;
  swapAll(world(), "redist_kapali", "redist_acik");
}

void MenuBackButton::onPress(const core::PointerEvent&) {
  runCloseAll(world());
  saveTheme(services(), g().renk);
}

void MenuBackButton::onHeld(const core::PointerEvent&) {
  app::blankGlowAndVoiceBank(world());
  app::blankBankInfo(world());
}

void registerSettingsPicture(core::KindRegistry& kinds) {
  // One family, so that opening and closing keep the same object.
  kinds.add<app::Object>("redist_acik").picture("redist").depth(kPictureDepth);
  kinds.add<app::Object>("redist_kapali").picture(kBlankPicture).depth(kPictureDepth);
  kinds.add<LogoButton>("o_v_logo").picture("v_logo").depth(kButtonDepth);
  kinds.add<MenuBackButton>("o_gerisa").picture("geri_menu").depth(kButtonDepth);
}

}  // namespace velmo::shell
