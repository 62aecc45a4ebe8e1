/*
 * Resets the keyboard screen's displays by kind name, applying the blank picture to every instance
 * the world lists for that kind.
 */
#include "app/keyboard_displays.hpp"

namespace velmo::app {

void blankBankInfo(core::World& world) {
  for (core::Instance* d : world.all(kBankInfoDisplay)) {
    d->setPicture(kBlankDisplayPicture);
    d->frame = 0;
    d->frameSpeed = 1;
  }
}

void blankGlowAndVoiceBank(core::World& world) {
  for (const char* kind : {kNeonDisplay, kVoiceBankDisplay})
    for (core::Instance* d : world.all(kind)) d->setPicture(kBlankDisplayPicture);
}

}  // namespace velmo::app
