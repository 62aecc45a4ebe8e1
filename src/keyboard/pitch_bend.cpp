#include "keyboard/pitch_bend.hpp"

namespace velmo::keyboard {
namespace {

// The rest rule must come before any touch handler of the frame (a held nudge button sets the picture
// in its touch handler and must be what is drawn), so it runs from a timer re-armed every frame:
// timers fire before key and touch events.
constexpr int kRestTimer = 0;

}  // namespace

void BendHandler::onCreate() {
  g().yanki = audio::kNoSound;
}

void BendHandler::onStep() {
  audio::SoundHandle note = g().yanki;
  for (const BendKey& key : kBendTable) {
    if (!keys().pressed(key.code)) continue;
    // No note yet, or one that has ended or been stopped: nothing to bend.
    if (note == audio::kNoSound || !sound().isPlaying(note)) return;
    sound().setRate(note, key.factor);
  }
}

void BendIndicator::onCreate() {
  setTimer(kRestTimer, 1);
}

void BendIndicator::onTimer(int index) {
  if (index != kRestTimer) return;
  if (!keys().anyCodeHeld()) show(kIndicatorAtRest);
  setTimer(kRestTimer, 1);
}

void BendIndicator::onStep() {
  for (const BendKey& key : kBendTable)
    if (keys().pressed(key.code)) show(key.indicator);
}

void BendIndicator::show(std::string_view name) {
  setPicture(name);
  frame = 0;
}

void registerPitchBend(core::KindRegistry& kinds) {
  kinds.add<BendHandler>("picC_al");
  kinds.add<BendIndicator>(kBendIndicator).picture(kIndicatorAtRest);
}

}  // namespace velmo::keyboard
