#include "rhythm/controls/stop_block.hpp"

#include "app/ad_points.hpp"
#include "app/context.hpp"
#include "rhythm/controls/idling.hpp"
#include "rhythm/players/object_looks.hpp"

namespace velmo::rhythm {
namespace {

constexpr double kNoClassicRhythm = 199;
// Timers 6..9 of the playing lamp, by the frames until each fires.
constexpr int kLampTimers[] = {2, 4, 6, 8};
constexpr int kFirstLampTimer = 6;

class StopBlockRunner : public app::Object {
 public:
  void onCreate() override {
    runRhythmStopBlock(world(), StopCaller::Panel);
    destroy();
  }
};

}  // namespace

void runRhythmStopBlock(core::World& world, StopCaller caller) {
  app::Globals& g = static_cast<app::Context*>(world.userData())->globals;
  const bool button = caller == StopCaller::StopButton;
  // The ad follows the running flag as it was before this block clears it: the button's picture,
  // which it followed before, says nothing at a theme whose button keeps the last picture given.
  const bool wasRunning = g.kapkap != 0;
  g.kapkap = 0;
  if (world.exists(names::kWheelShine)) g.hizlanti = 0;
  g.varvar = kNoClassicRhythm;
  for (core::Instance* marker : world.all(names::kPinkPadMarker)) {
    marker->frameSpeed = 0;
    marker->frame = 1;
  }
  if (button && wasRunning) app::passAdPoint(world, services::AdKind::Interstitial);
  world.destroyAll(names::kBluePadMarker);
  restVariationButtons(world);
  world.destroyAll(names::kAccentMark);
  tint(world, names::kStartLight, kWhite);
  showPicture(world, names::kStyleDisplay, kRestingStylePicture, 0, 1);
  setFrameSpeed(world, names::kBeatLight, 0);
  setFrameSpeed(world, names::kDisc, 0);
  idlePlayers(world, kStopBlockFirstIdles);
  world.sound().stopAll();
  if (button) {
    for (core::Instance* lamp : world.all(names::kPlayingLamp))
      for (int k = 0; k < 4; ++k) lamp->setTimer(kFirstLampTimer + k, kLampTimers[k]);
    showPicture(world, names::kStopButton, kRestingStopPicture, 0, 1);
  }
  idlePlayers(world, kStopBlockIdles);
}

void registerStopBlock(core::KindRegistry& kinds) {
  kinds.add<StopBlockRunner>(kStopBlockKind).visible(false);
}

}  // namespace velmo::rhythm
