/*
 * Turns finger positions into angles for the wheel and the knob. The wheel and the touch area
 * share one helper for aiming the knob, so both act on it alike. No tempo is written here: the
 * knob's angle decides which tempo zone it overlaps, and that zone writes the step.
 */
#include "rhythm/tempo/tempo_knob.hpp"

#include "app/context.hpp"
#include "rhythm/tempo/angles.hpp"
#include "rhythm/tempo/tempo_zones.hpp"

namespace velmo::rhythm {
namespace {

constexpr const char* kDiscKind = "o_kara_yuvarlak";
constexpr double kDiscX = 735, kDiscY = 33;

void pointKnobsAt(core::World& world, double fx, double fy) {
  // Measures from the knob's own position, not from that of the object touched, so the knob faces
  // the finger wherever the touched object stands. A finger straight above the knob gives 90.
  for (core::Instance* knob : world.all(kKnobKind)) knob->angle = pointDirection(knob->x, knob->y, fx, fy);
}

class Knob : public app::Object {
 public:
  void onCreate() override {
    // Collisions use this mask instead of the visible picture, which is what lets a zone tell that
    // the knob points at it.
    mask = world().pictures().find("tek_2_maske");
    scale = world().pictures().find("tek_2_olcek");
    angle = kKnobStartAngle;
    setTimer(0, 200);
  }
  void onTimer(int index) override {
    // The display decoration may not be built into this screen.
    if (index == 0 && world().kinds().find(kDiscKind) != core::kNoKind)
      world().create(kDiscKind, kDiscX, kDiscY);
  }
  void onDraw(gfx::Canvas& canvas) override {
    // The scale stands still round the turning knob.
    canvas.sprite(scale, 0, x, y);
    // Drawn second, so that the knob lies over its scale.
    drawSelf(canvas);
  }

 private:
  gfx::PictureId scale = gfx::kNoPicture;
};

class TouchArea : public app::Object {
 public:
  void onHeld(const core::PointerEvent& e) override { pointKnobsAt(world(), e.x, e.y); }
};

struct WheelLook {
  double theme;
  const char* picture;
};
// Themes 0, 1 and 5 share the picture the wheel is registered with.
constexpr WheelLook kWheelLooks[] = {{0, "teker_renk"},  {1, "teker_renk"},   {2, "yesil_teker"},
                                     {3, "pasli"},       {4, "tahta_yuv"},    {5, "teker_renk"},
                                     {6, "metal_teker"}, {7, "kirmizi_teker"}};

class Wheel : public app::Object {
 public:
  void onStep() override {
    // A theme outside 0..7 matches no row, so the wheel keeps its last picture.
    for (const WheelLook& look : kWheelLooks)
      if (g().renk == look.theme) setPicture(look.picture);
  }
  void onHeld(const core::PointerEvent& e) override {
    angle = pointDirection(x, y, e.x, e.y);
    pointKnobsAt(world(), e.x, e.y);
  }
};

}  // namespace

void registerTempoKnob(core::KindRegistry& kinds) {
  kinds.add<Knob>(kKnobKind).picture("tek_2").depth(10);
  kinds.add<TouchArea>(kTouchAreaKind).picture("object23");
  // Behind the knob (depth 10), which stands in its middle.
  kinds.add<Wheel>(kWheelKind).picture("teker_renk").depth(12);
}

}  // namespace velmo::rhythm
