/*
 * Turns two key codes into world calls; the hardware test comes before both comparisons, so a code
 * sent by touch stops there.
 */
#include "shell/menu_key_handler.hpp"

namespace velmo::shell {
namespace {
constexpr int kEndKey = 27;
constexpr int kRestartKey = 82;
}  // namespace

void MenuKeyHandler::onKeyPress(int code) {
  if (!keys().hardwarePressed(code)) return;
  if (code == kEndKey) world().endApp();
  if (code == kRestartKey) world().restartScreen();
}

void registerMenuKeyHandler(core::KindRegistry& kinds) {
  kinds.add<MenuKeyHandler>("o_menu_dugme").visible(false);
}

}  // namespace velmo::shell
