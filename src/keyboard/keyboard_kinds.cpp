#include "keyboard/keyboard_kinds.hpp"

#include "keyboard/black_key_mode.hpp"
#include "keyboard/key_flash.hpp"
#include "keyboard/keyboard_layout.hpp"
#include "keyboard/note_player.hpp"

namespace velmo::keyboard {

void registerKeyboardKinds(core::KindRegistry& kinds) {
  registerLayouts(kinds);
  registerFlashes(kinds);
  registerNotePlayers(kinds);
  registerBlackKeyKinds(kinds);
}

}  // namespace velmo::keyboard
