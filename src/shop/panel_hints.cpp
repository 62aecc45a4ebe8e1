/*
 * Plays the for-you panel's swipe hint and restarts tile animations that meet an invisible
 * trigger. The hint runs on four timers set at creation, the last of which removes the hand and
 * its backing. The trigger switches between two kinds that collide with different tiles, so a tile
 * that has just switched it does not set it off again every frame while they still touch.
 */
#include "shop/panel_hints.hpp"

#include <algorithm>
#include <memory>

#include "platform/core/path.hpp"
#include "shop/anime_tile.hpp"
#include "shop/set_tiles.hpp"
#include "shop/shop_names.hpp"

namespace velmo::shop {
namespace {

enum HandTimer { kGrowTimer, kHandTimer, kPathTimer, kEndTimer };
// Frames counted from creation. Growth starts at 30 and takes ten steps of 0.1, so the hand is
// about full size when its backing appears at 40.
constexpr int kGrowAt = 30, kHandAt = 40, kPathAt = 70, kEndAt = 240;
constexpr double kHandGrow = 0.1, kBackingGrow = 0.1, kHandSpeed = 8;

// `el_kaydirma`: a swipe from right to left across the strip, relative to where the hand stands.
std::shared_ptr<const core::Path> handPath() {
  static const auto path = std::make_shared<const core::Path>(core::Path{{{0, 0}, {-240, 0}}});
  return path;
}

enum Trigger { kStateA, kStateB };

}  // namespace

void HandHint::onCreate() {
  depth = -1111130;
  xscale = yscale = 0;
  setTimer(kGrowTimer, kGrowAt);
  setTimer(kHandTimer, kHandAt);
  setTimer(kPathTimer, kPathAt);
  setTimer(kEndTimer, kEndAt);
}

void HandHint::onStep() {
  if (growing_) xscale = yscale = std::min(1.0, xscale + kHandGrow);
}

void HandHint::onTimer(int index) {
  switch (index) {
    case kGrowTimer:
      growing_ = true;
      break;
    case kHandTimer:
      setPicture("el1");
      // Made before the path starts, so the backing is placed where the hand rests, not somewhere
      // along the swipe.
      world().create(kHandBacking, x, y);
      break;
    case kPathTimer:
      startPath(handPath(), kHandSpeed, core::PathEnd::Restart);
      break;
    case kEndTimer:
      world().destroyAll(kHandBacking);
      destroy();
      break;
    default:
      break;
  }
}

void HandBacking::onCreate() {
  depth = -1111120;
  xscale = yscale = 0;
}

void HandBacking::onStep() {
  xscale = yscale = std::min(1.0, xscale + kBackingGrow);
}

void AnimationTrigger::onCreate() {
  alpha = 0;
  depth = -1111121;
}

void AnimationTrigger::onCollision(core::Instance& other) {
  if (row() == kStateA && other.isKind("o_anime_temasi_kare2")) {
    auto& anime = static_cast<AnimePicture&>(other);
    // A picture still fading in is left to finish, but the trigger changes kind either way.
    if (anime.fadedIn()) anime.restart();
    world().changeKind(*this, kTriggerB, false);
    // Leave at once: after the change row() gives the new state, and the checks below would run as
    // if B had been hit.
    return;
  }
  // Serves both states, and is the only branch that takes B back to A.
  if (restartSetBadges(world(), other, row() == kStateA)) {
    world().changeKind(*this, row() == kStateA ? kTriggerB : kTriggerA, false);
    return;
  }
  if (row() == kStateA && other.isKind("o_org_reklam_kare")) {
    world().forEach("o_org_reklam_on", [](core::Instance& overlay) { overlay.xscale = overlay.yscale = 0; });
    world().changeKind(*this, kTriggerB, false);
  }
}

void registerPanelHints(core::KindRegistry& kinds) {
  kinds.add<HandHint>(kHandHint).picture("el1").depth(-1111130);
  kinds.add<HandBacking>(kHandBacking).picture("b_geri_siyah").depth(-1111120);
  kinds.add<AnimationTrigger>(kTriggerA, kStateA)
      .picture("animasyon_baslatici")
      .depth(-1111121)
      .collidesWith("o_org_reklam_kare")
      .collidesWith("o_anime_temasi_kare2")
      .collidesWith("o_arabesk_set_2");
  // B lists only set tiles, so the anime and advert tiles cannot set it off until one of these has
  // turned it back to A.
  kinds.add<AnimationTrigger>(kTriggerB, kStateB)
      .picture("animasyon_baslatici")
      .depth(-1111121)
      .collidesWith("o_arabesk_set_kare")
      .collidesWith("o_arabik_set_kare");
}

}  // namespace velmo::shop
