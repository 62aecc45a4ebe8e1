/*
 * Opens the for-you panel for a touch that both begins and ends on the button. pointer_ holds the
 * id of that touch, or -1 when there is none, and ties the press to its release. The gift banner
 * runs apart from this: it shrinks into place and removes itself by its timer.
 */
#include "shop/for_you_button.hpp"

#include "app/points.hpp"
#include "shop/shop_names.hpp"

namespace velmo::shop {
namespace {

constexpr double kBannerX = 706, kBannerY = 50;
constexpr double kBannerDepthShift = 1111111111;
constexpr double kBannerScale = 6, kBannerShrink = 0.2;
constexpr int kBannerLife = 200;

// Asks whether the kind is registered, not whether an instance exists.
bool kindExists(const core::World& world, std::string_view kind) {
  return world.kinds().find(kind) != core::kNoKind;
}

}  // namespace

void stopRhythmSection(core::World& world) {
  if (kindExists(world, kStopBlock)) world.create(kStopBlock, 0, 0);
}

void openForYouPanel(core::World& world) {
  stopRhythmSection(world);
  world.create(kPanelBackdrop, 0, 0);
}

void ForYouButton::onCreate() {
  frameSpeed = 0.3;
}

void ForYouButton::onStep() {
  const bool english = g().dil != 0;
  if (g().hediye_ikon == 0)
    setPicture(english ? "qads_inglizce" : "qads_turkce");
  else
    setPicture(english ? "qads_inglizce_2" : "qads_turkce_2");
}

void ForYouButton::onPress(const core::PointerEvent& p) {
  pointer_ = p.pointer;
  // The gift belongs to the press, so a touch that then slides off the button has still taken it
  // without opening the panel.
  if (app::takeWelcomeGift(context(), settings())) world().create(kGiftBanner, kBannerX, kBannerY);
}

void ForYouButton::onRelease(const core::PointerEvent& p) {
  if (p.pointer != pointer_) return;
  pointer_ = -1;
  openForYouPanel(world());
}

void ForYouButton::onReleaseAnywhere(const core::PointerEvent& p) {
  // Forgets a touch that was lifted elsewhere; otherwise a later touch with the same id could open
  // the panel by merely ending on the button.
  if (p.pointer == pointer_) pointer_ = -1;
}

void GiftBanner::onCreate() {
  depth -= kBannerDepthShift;
  xscale = yscale = kBannerScale;
  setTimer(0, kBannerLife);
}

void GiftBanner::onStep() {
  setPicture(g().dil == 0 ? "bizden_tr" : "bizden_ing");
  // Shrinks from 6 to 1 in about 25 of the banner's 200 frames, then stays at 1.
  if (xscale >= 1) xscale = yscale = xscale - kBannerShrink;
  if (xscale < 1) xscale = yscale = 1;
}

void GiftBanner::onTimer(int) {
  destroy();
}

void registerForYouButton(core::KindRegistry& kinds) {
  kinds.add<ForYouButton>(kForYouButton).picture("qads_turkce").depth(-15);
  kinds.add<GiftBanner>(kGiftBanner).picture("bizden_tr");
}

}  // namespace velmo::shop
