#include "keyboard/note_player.hpp"

#include <cmath>

#include "keyboard/voice_tables.hpp"

namespace velmo::keyboard {
namespace {

struct PlayerRow {
  const char* kind;
  const NoteTable& (*table)();
  bool setsDefaultVoice;
};

// The keyboard screen's default voice, "E.BAGLAMA".
constexpr double kDefaultVoice = 5;

constexpr PlayerRow kPlayers[] = {
    {"cal", whiteVoiceTable, true},
    {"cal_karma", mixedVoiceTable, false},
    {"yeni_sesler_cal", newVoiceTable, false},
};

constexpr int kNotePriority = 1;

}  // namespace

audio::SoundHandle runNoteBlocks(std::span<const NoteBlock> blocks, const input::KeyCodes& keys,
                                 audio::Sound& sound, audio::SoundHandle yanki) {
  for (const NoteBlock& block : blocks) {
    if (!keys.pressed(block.code)) continue;
    // By name, so it also cuts a note of this set started by an earlier block of this frame or under
    // another voice.
    if (block.stopSet)
      for (const std::string& name : *block.stopSet) sound.stop(name);
    audio::SoundHandle handle = sound.play(block.sample, kNotePriority, false, audio::GainGroup::Notes);
    // At once, before any later block of this frame can take the last note's place.
    if (block.rate != 1) sound.setRate(handle, block.rate);
    if (block.level != 1) sound.setLevel(handle, block.level);
    if (block.writesYanki) yanki = handle;
  }
  return yanki;
}

int voiceId(double nota) {
  double whole = std::floor(nota);
  if (whole != nota || whole < 1 || whole > 1000) return 0;
  return static_cast<int>(whole);
}

void NotePlayer::onCreate() {
  const PlayerRow& player = kPlayers[static_cast<std::size_t>(row())];
  table_ = &player.table();
  if (player.setsDefaultVoice) g().nota = kDefaultVoice;
}

void NotePlayer::onStep() {
  int voice = voiceId(g().nota);
  if (!table_->covers(voice)) return;
  g().yanki = runNoteBlocks(table_->blocksOf(voice), keys(), sound(), g().yanki);
}

void registerNotePlayers(core::KindRegistry& kinds) {
  int row = 0;
  for (const PlayerRow& player : kPlayers) kinds.add<NotePlayer>(player.kind, row++);
}

}  // namespace velmo::keyboard
