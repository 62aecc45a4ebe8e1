#pragma once
// The white-key note players `cal` (voices 1..31), `cal_karma` (32..40) and `yeni_sesler_cal` (41..50):
// one engine over three note tables. In the frame a white key goes down, the player whose range holds
// `nota` runs that voice's blocks: for each layer, for each pressed code in key order, it stops the
// block's stop set, starts the sample at priority 1 without looping and keeps the handle in `yanki`.
// There is no note-off: releasing a key does nothing.

#include <span>

#include "app/context.hpp"
#include "keyboard/note_table.hpp"
#include "platform/audio/sound.hpp"
#include "platform/core/kind.hpp"
#include "platform/input/key_codes.hpp"

namespace velmo::keyboard {

// Runs the blocks of one voice against this frame's presses; returns the handle of the note started last,
// or `yanki` unchanged when none was started (or every started block keeps it).
audio::SoundHandle runNoteBlocks(std::span<const NoteBlock> blocks, const input::KeyCodes& keys,
                                 audio::Sound& sound, audio::SoundHandle yanki);

// The voice id a real-valued `nota` stands for, or 0 when it is not a whole number.
int voiceId(double nota);

class NotePlayer : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;

 private:
  const NoteTable* table_ = nullptr;
};

void registerNotePlayers(core::KindRegistry& kinds);

}  // namespace velmo::keyboard
