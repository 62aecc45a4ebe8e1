/*
 * Turns a held button into a change of the tempo step and a matching turn of the knob. The row
 * given at registration picks the button's direction from a table, so one class serves both. The
 * sum stays in the shared `g().drv`, which the tempo zones write too.
 */
#include "rhythm/tempo/tempo_buttons.hpp"

#include "app/context.hpp"
#include "rhythm/players/object_looks.hpp"
#include "rhythm/tempo/tempo_knob.hpp"
#include "rhythm/tempo/tempo_zones.hpp"

namespace velmo::rhythm {
namespace {

struct TempoButtonRow {
  const char* kind;
  double turn;  // degrees per frame, counterclockwise
  double step;  // added after each of the two turns
};
constexpr TempoButtonRow kButtons[] = {{"art_", -5, 1}, {"eksi", 5, -1}};

class TempoButton : public app::Object {
 public:
  void onCreate() override { g().drv = 0; }
  void onHeld(const core::PointerEvent&) override {
    const TempoButtonRow& b = kButtons[row()];
    for (core::Instance* area : world().all(kTouchAreaKind)) area->angle += b.turn;
    // Stands outside the loop, so the step does not depend on how many areas or knobs exist. One
    // call of the plus button takes an angle of 90 to 85 and the step from 0 to 2.
    g().drv += b.step;
    for (core::Instance* knob : world().all(kKnobKind)) knob->angle += b.turn;
    g().drv += b.step;
    // Clears the flash of either button first, so a long hold restarts one flash instead of
    // stacking one per call.
    world().destroyAll(kTempoFlashKind);
    world().create(kTempoFlashKind, x, y);
  }
};

class TempoFlash : public app::Object {
 public:
  void onCreate() override {
    blend = kWhite;
    alpha = 1;
    depth = -1;
    setTimer(0, 100);
  }
  // From 1, the flash fades out in about 20 steps; timer 0 removes the instance later.
  void onStep() override { alpha -= 0.05; }
  void onTimer(int index) override {
    if (index == 0) destroy();
  }
};

}  // namespace

void registerTempoButtons(core::KindRegistry& kinds) {
  kinds.add<TempoButton>("art_", 0).picture("art_");
  kinds.add<TempoButton>("eksi", 1).picture("eksi");
  kinds.add<TempoFlash>(kTempoFlashKind).picture("arti_efekt");
}

}  // namespace velmo::rhythm
