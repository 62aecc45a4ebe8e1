#include "shell/keyboard_displays.hpp"

#include "app/context.hpp"
#include "shell/theme_looks.hpp"

namespace velmo::shell {

void blankBankInfo(core::World& world) {
  for (core::Instance* d : world.all(kBankInfoDisplay)) {
    d->setPicture(kBlankPicture);
    d->frame = 0;
    d->frameSpeed = 1;
  }
}

void blankGlowAndVoiceBank(core::World& world) {
  for (const char* kind : {kNeonDisplay, kVoiceBankDisplay})
    for (core::Instance* d : world.all(kind)) d->setPicture(kBlankPicture);
}

void registerKeyboardDisplays(core::KindRegistry& kinds) {
  // Blank until a voice bank, rhythm bank or bank information control gives them a picture.
  for (const char* kind : {kNeonDisplay, kVoiceBankDisplay, kBankInfoDisplay})
    kinds.add<app::Object>(kind).picture(kBlankPicture).depth(-5);
}

}  // namespace velmo::shell
