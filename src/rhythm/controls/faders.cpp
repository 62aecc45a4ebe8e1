/*
 * Builds two sliding controls from one table of rows. A bar creates its handle and gives it a
 * width and a tag; the handle's timer turns these into limits, and its step then clamps it to
 * them. A zone touched by the handle writes the lamp count to a global, which the lamps read every
 * step, so zones and lamps never refer to each other.
 */
#include "rhythm/controls/faders.hpp"

#include <algorithm>

namespace velmo::rhythm {
namespace {

constexpr double kHandleDepth = -100;
constexpr double kBarDepth = -8;
constexpr double kLampDepth = -9;
constexpr int kLimitsTimer = 0;

class FaderBar : public app::Object {
 public:
  void onCreate() override {
    const FaderRow& f = kFaders[row()];
    const gfx::Picture* p = world().pictures().get(picture);
    const double height = p ? p->height : 0;
    // Half a height up puts the handle at the start of its travel: a bar at y 300 with height 200
    // gives 200, and later limits of 200 to 400.
    core::Instance* made = world().create(f.handle, x, y - height / 2);
    grabBar = dynamic_cast<FaderHandle*>(made);
    if (!grabBar) return;
    grabBar->barWidth = height;
    grabBar->assign = f.tag;
  }
  FaderHandle* grabBar = nullptr;
};

class LevelZone : public app::Object {
 public:
  void onCreate() override { alpha = 0; }
  void onCollision(core::Instance&) override {
    // The row packs fader and zone as fader * 7 + k: row 9 is fader 1, k 2, so alpha 0.4 and count
    // 3.
    const FaderRow& f = kFaders[row() / 7];
    const int k = row() % 7;
    for (core::Instance* indicator : world().all(f.indicator)) {
      if (f.indicatorTurns)
        indicator->angle = kZoneAngles[k];
      else
        indicator->alpha = kZoneAlphas[k];
      // Inside the loop, so the count keeps its value while no indicator exists.
      g().*f.lampCount = k + 1;
    }
  }
};

class LevelLamp : public app::Object {
 public:
  void onStep() override {
    const FaderRow& f = kFaders[row() / 7];
    alpha = g().*f.lampCount > row() % 7 ? 1 : 0;
  }
};

}  // namespace

void FaderHandle::onCreate() {
  assign.clear();
  barWidth = 0;
  held = false;
  depth = kHandleDepth;
  g().*kFaders[row()].lampCount = 1;
  // The limits wait for a timer because the bar fills in width and tag only after create returns.
  setTimer(kLimitsTimer, 1);
}

void FaderHandle::onTimer(int index) {
  if (index != kLimitsTimer || assign != kFaders[row()].tag) return;
  minX = y;
  maxX = y + barWidth;
  limitsSet_ = true;
}

void FaderHandle::onStep() {
  if (held) y = touchY_;
  // Before its first frame the handle has no travel yet and stays where its bar made it.
  if (limitsSet_) y = std::clamp(y, minX, maxX);
}

void FaderHandle::onHeld(const core::PointerEvent& e) {
  held = true;
  pointer_ = e.pointer;
  touchY_ = e.y;
}

void FaderHandle::onHeldAnywhere(const core::PointerEvent& e) {
  if (held && e.pointer == pointer_) touchY_ = e.y;
}

void registerFaders(core::KindRegistry& kinds) {
  int fader = 0;
  for (const FaderRow& f : kFaders) {
    kinds.add<FaderBar>(f.bar, fader).picture("fader_yolu").depth(kBarDepth);
    kinds.add<FaderHandle>(f.handle, fader).picture("fader_basi").depth(kHandleDepth);
    for (int k = 0; k < 7; ++k) {
      kinds.add<LevelZone>(f.zones[k], fader * 7 + k).picture("fader_bolge").collidesWith(f.handle);
      kinds.add<LevelLamp>(f.lamps[k], fader * 7 + k).picture("fader_lamba").depth(kLampDepth);
    }
    kinds.add<app::Object>(f.indicator)
        .picture(f.indicatorTurns ? "fader_ibre" : "fader_isik")
        .depth(kLampDepth);
    ++fader;
  }
}

}  // namespace velmo::rhythm
