/*
 * Each frame runs the current voice's black-key blocks and keeps the returned handle in `yanki`; a
 * voice outside the table changes nothing.
 */
#include "keyboard/black_key_player.hpp"

#include "keyboard/black_key_table.hpp"
#include "keyboard/note_player.hpp"

namespace velmo::keyboard {

void BlackKeyPlayer::onStep() {
  const NoteTable& table = blackKeyTable();
  int voice = voiceId(g().nota);
  if (!table.covers(voice)) return;
  g().yanki = runNoteBlocks(table.blocksOf(voice), keys(), sound(), g().yanki);
}

}  // namespace velmo::keyboard
