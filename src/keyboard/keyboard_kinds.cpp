/*
 * Hands one kind registry in turn to the registrar of each part of the keyboard, from the layouts
 * to the nudge line, so a new keyboard kind becomes known through a call added to this list.
 */
#include "keyboard/keyboard_kinds.hpp"

#include "keyboard/auto_bass.hpp"
#include "keyboard/black_key_mode.hpp"
#include "keyboard/key_flash.hpp"
#include "keyboard/keyboard_layout.hpp"
#include "keyboard/note_names.hpp"
#include "keyboard/note_player.hpp"
#include "keyboard/pitch_bend.hpp"
#include "keyboard/practice_letter_keys.hpp"
#include "keyboard/practice_nudge.hpp"

namespace velmo::keyboard {

void registerKeyboardKinds(core::KindRegistry& kinds) {
  registerLayouts(kinds);
  registerFlashes(kinds);
  registerNotePlayers(kinds);
  registerBlackKeyKinds(kinds);
  registerPitchBend(kinds);
  registerAutoBass(kinds);
  registerNoteNames(kinds);
  registerLetterKeys(kinds);
  registerNudgeLine(kinds);
}

}  // namespace velmo::keyboard
