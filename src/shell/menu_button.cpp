/*
 * Opens the keyboard screen's menu and keeps the displays blank while it is open. One class serves
 * both forms of the button, and the current kind decides which events act. Opening first brings
 * the menu parts to their closed forms, then swaps them to the open ones, so it starts from the
 * same state whatever was open before.
 */
#include "shell/menu_button.hpp"

#include "app/keyboard_displays.hpp"
#include "shell/menu_swaps.hpp"

namespace velmo::shell {
namespace {

constexpr const char* kClosed = "o_ilitism";
constexpr const char* kOpen = "o_acik_ietsim";
constexpr double kButtonDepth = -60;

void openMenu(core::Instance& button, app::Globals& g, const services::Services& services) {
  core::World& world = button.world();
  g.kapatbunu = 1;
  runCloseAll(world);
  saveTheme(services, g.renk);
  app::blankGlowAndVoiceBank(world);
  app::blankBankInfo(world);
  for (core::Instance* logo : world.all("o_v_logo")) {
    logo->setPicture("v_logo");
    logo->frame = 0;
    logo->frameSpeed = 1;
  }
  swapAll(world, "redist_acik", "redist_kapali");
  swapAll(world, "o_ekran_arka_kapali", "o_ekran_arka", true);
  button.sound().play("dugme_ses", 1, false, audio::GainGroup::Notes);
  // The last argument runs the open kind's creation step, which sets the item's depth and starts
  // its fade; without it the item would keep the closed form's depth.
  swapAll(world, "o_face_kapali", "o_face", true);
  swapAll(world, "o_web_kapali", "o_web", true);
  swapAll(world, "o_ayarlar_kapali", "o_ayarlar", true);
  swapAll(world, "o_cikistusu_kapali", "o_cikis_tusu", true);
  // Must come after runCloseAll, which turns every `o_acik_ietsim` back into `o_ilitism`.
  world.changeKind(button, kOpen, false);
}

}  // namespace

bool MenuButton::open() const {
  return isKind(kOpen);
}

void MenuButton::onStep() {
  if (!open()) return;
  app::blankBankInfo(world());
  frameSpeed = 0.1;
}

void MenuButton::onHeld(const core::PointerEvent&) {
  if (open()) app::blankGlowAndVoiceBank(world());
}

void MenuButton::onPress(const core::PointerEvent&) {
  if (!open()) openMenu(*this, g(), services());
}

void registerMenuButton(core::KindRegistry& kinds) {
  kinds.add<MenuButton>(kClosed).picture("menu_dugmesi").depth(kButtonDepth);
  kinds.add<MenuButton>(kOpen).picture("menu_dugmesi_acik").depth(kButtonDepth);
}

}  // namespace velmo::shell
