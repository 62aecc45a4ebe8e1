/*
 * Shows the points balance and the animation played when it grows. The display keeps no copy of
 * the balance but reads g().vpara at each draw, so a payment needs no call here to update the
 * number. Both labels are chosen again every step and so follow a change of language.
 */
#include "shop/balance_display.hpp"

#include "app/language.hpp"
#include "app/saved_counts.hpp"
#include "shop/shop_names.hpp"

namespace velmo::shop {
namespace {

constexpr int kNumberDelay = 6;
constexpr int kShrinkDelay = 3, kEffectLife = 20;
constexpr int kShrinkTimer = 0, kLifeTimer = 1;
constexpr double kEffectScale = 4, kShrinkStep = 0.2;

const char* labelPicture(double dil) {
  return dil == 0 ? "v_money_yazi" : "v_money_yaziing";
}

}  // namespace

void BalanceDisplay::onCreate() {
  depth = -1111120;
  setPicture(labelPicture(g().dil));
  setTimer(0, kNumberDelay);
}

void BalanceDisplay::onStep() {
  setPicture(labelPicture(g().dil));
}

void BalanceDisplay::onTimer(int) {
  showsNumber_ = true;
}

void BalanceDisplay::onDrawOverlay(gfx::Canvas& canvas) {
  if (!showsNumber_) return;
  canvas.setFont("kalin_font_fazla");
  canvas.setColour(kYellow);
  canvas.setAlign(gfx::HAlign::Left, gfx::VAlign::Top);
  canvas.text(x + 130, y - 10, app::wholeText(g().vpara));
}

void GainEffect::onCreate() {
  depth = -1111121;
  xscale = yscale = kEffectScale;
  setPicture(labelPicture(g().dil));
  setTimer(kShrinkTimer, kShrinkDelay);
  setTimer(kLifeTimer, kEffectLife);
}

void GainEffect::onStep() {
  setPicture(labelPicture(g().dil));
  if (!shrinking_) return;
  // From 4 down to 1 in steps of 0.2 takes about 15 frames, so with the delay of 3 the label is at
  // rest near frame 18 of its 20. At scale 1 this line still subtracts, giving 0.8, and the next
  // line sets it back to 1 before anything is drawn.
  if (xscale >= 1) xscale = yscale = xscale - kShrinkStep;
  if (xscale < 1) xscale = yscale = 1;
}

void GainEffect::onTimer(int index) {
  if (index == kShrinkTimer) shrinking_ = true;
  if (index == kLifeTimer) destroy();
}

void PointsSign::onStep() {
  setPicture(app::byLanguage(g().dil, "sosyal_v_money_nedir_tr", "sosyal_v_money_nedir_ing",
                             "sosyal_v_money_nedir_ar"));
}

// With no display in the world this creates nothing, so callers need not check for one.
void showGainEffects(core::World& world) {
  for (core::Instance* display : world.all(kBalanceDisplay))
    world.create(kGainEffect, display->x, display->y);
}

void registerBalanceDisplay(core::KindRegistry& kinds) {
  kinds.add<BalanceDisplay>(kBalanceDisplay).picture("v_money_yazi").depth(-1111120);
  kinds.add<GainEffect>(kGainEffect).picture("v_money_yazi").depth(-1111121);
  kinds.add<PointsSign>("o_sosyal_v_money_nedir").picture("sosyal_v_money_nedir_tr").depth(-1111119);
}

}  // namespace velmo::shop
