#include "keyboard/auto_bass.hpp"

#include "keyboard/note_player.hpp"

namespace velmo::keyboard {
namespace {

constexpr int kLightTimer = 0;
constexpr int kLightFrames = 15;
constexpr double kLightingSpeed = 0.7;
constexpr int kBassPriority = 1;
constexpr int kOwnBassVoice = 39;

constexpr const char* kLightingPicture = "bas_acilis";
constexpr const char* kLitPicture = "bas_aacik";
constexpr const char* kOffPicture = "bas_kapali";

}  // namespace

void AutoBass::onCreate() {
  if (!on()) return;
  frame = 0;
  frameSpeed = kLightingSpeed;
  setTimer(kLightTimer, kLightFrames);
}

void AutoBass::onTimer(int index) {
  // A switch turned off and on again within the 15 frames keeps the later timer only (setTimer
  // re-arms it); one turned off in that time must not light up.
  if (index != kLightTimer || !on()) return;
  setPicture(kLitPicture);
  frame = 0;
  frameSpeed = 1;
}

void AutoBass::onStep() {
  if (!on()) return;
  bool ownBass = voiceId(g().nota) == kOwnBassVoice;
  for (const BassKey& key : kBassTable) {
    if (!keys().pressed(key.code)) continue;
    // Nothing is stopped: repeated presses pile their bass notes up.
    g().yanki =
        sound().play(ownBass ? key.voice39 : key.sample, kBassPriority, false, audio::GainGroup::Notes);
  }
}

void AutoBass::onPress(const core::PointerEvent&) {
  world().changeKind(*this, on() ? kAutoBassOff : kAutoBassOn, true);
}

void registerAutoBass(core::KindRegistry& kinds) {
  kinds.add<AutoBass>(kAutoBassOn, 0).picture(kLightingPicture);
  kinds.add<AutoBass>(kAutoBassOff, 1).picture(kOffPicture);
}

}  // namespace velmo::keyboard
