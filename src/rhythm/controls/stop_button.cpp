#include "rhythm/controls/stop_button.hpp"

#include "platform/audio/sound.hpp"
#include "rhythm/controls/stop_block.hpp"
#include "rhythm/controls/theme_looks.hpp"
#include "rhythm/players/object_looks.hpp"

namespace velmo::rhythm {
namespace {

constexpr double kFrameSpeed = 0.6;
constexpr double kDepth = -10;

}  // namespace

void StopButton::onCreate() {
  for (core::Instance* bank : world().all(names::kBankASelected))
    world().create(names::kBankLamp, bank->x, bank->y);
  g().kapkap = 0;
  // Every start of a keyboard screen begins with no rhythm playing, however it was reached: a loop
  // left by the screen before (a restart, the black-key switch) would play on with no player.
  sound().stopGroup(audio::GainGroup::Rhythm);
}

void StopButton::onStep() {
  frameSpeed = kFrameSpeed;
  if (const SectionLook* look = sectionLook(g().renk))
    setPicture(g().kapkap != 0 ? kRunningStopPicture : look->restingStopPicture);
  if (picture == world().pictures().find(kRunningStopPicture) && world().exists(names::kWheelShine))
    g().hizlanti = 1;
}

void StopButton::onPress(const core::PointerEvent&) {
  runRhythmStopBlock(world(), StopCaller::StopButton);
}

void registerStopButton(core::KindRegistry& kinds) {
  kinds.add<StopButton>(names::kStopButton).picture(kRestingStopPicture).depth(kDepth);
}

}  // namespace velmo::rhythm
