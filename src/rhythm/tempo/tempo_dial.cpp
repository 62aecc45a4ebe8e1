/*
 * Links its kinds through two shared globals. A held finger turns the dial, the mark that meets
 * the dial's pointer bar writes its value to `g().ritim_hizim`, and the indicator looks that value
 * up in the same table for its size and colour. The dial also sets `g().halka_goster`, from which
 * the ring takes the direction of its fade on each step.
 */
#include "rhythm/tempo/tempo_dial.hpp"

#include <algorithm>

#include "app/context.hpp"
#include "rhythm/tempo/angles.hpp"

namespace velmo::rhythm {
namespace {

constexpr const char* kRingKind = "o_halka";

class Dial : public app::Object {
 public:
  void onCreate() override {
    depth = -100;
    g().ritim_hizim = 120;
    angle = kDialStartAngle;
  }
  void onHeld(const core::PointerEvent& e) override {
    angle = pointDirection(x, y, e.x, e.y);
    if (world().exists(kRingKind)) g().halka_goster = 1;
  }
  void onReleaseAnywhere(const core::PointerEvent&) override {
    if (world().exists(kRingKind)) g().halka_goster = 0;
  }
};

// The dial's turned shape as the marks meet it: its pointer, a thin bar from its origin out along its
// angle. The whole picture stays the dial's touch area, so a finger grabs it anywhere.
core::Box pointerShape(const core::Instance& dial) {
  const gfx::Picture* bar = dial.world().pictures().get(dial.world().pictures().find("tekerlek_1_maske"));
  if (!bar) return {};
  return core::makeBox(dial.x, dial.y, bar->width, bar->height, bar->originX, bar->originY, dial.xscale,
                       dial.yscale, dial.angle);
}

class Mark : public app::Object {
 public:
  void onCreate() override { alpha = 0; }
  void onCollision(core::Instance& dial) override {
    // A collision with the dial's own shape is not enough, as that shape is wider than the
    // pointer. The second test, against the bar, narrows it to the mark the dial points at.
    if (pointerShape(dial).overlaps(box())) g().ritim_hizim = kDialMarks[row()].value;
  }
};

class Ring : public app::Object {
 public:
  void onCreate() override {
    alpha = 0;
    g().halka_goster = 0;
  }
  void onStep() override {
    alpha += g().halka_goster == 0 ? -0.1 : 0.1;
    // Without the clamp a long hold would pile alpha up far above 1 and delay the fade out. A full
    // fade takes about ten steps.
    alpha = std::clamp(alpha, 0.0, 1.0);
  }
};

}  // namespace

class DialIndicator : public app::Object {
 public:
  void onStep() override {
    for (const DialMark& m : kDialMarks)
      if (g().ritim_hizim == m.value) {
        // The value 80 gives a scale of 0.8 and the colour 0 * 65536 + 255 * 256 + 255 = 65535. A
        // value that equals no row leaves both as they were.
        xscale = yscale = m.value / 100;
        colour = m.blue * 65536 + m.green * 256 + m.red;
      }
  }
  int colour = gfx::kWhite;  // none set yet
};

int dialDrawingColour(const core::Instance& indicator) {
  // The cast lets a caller pass an instance of any kind; one that is no indicator gives 0.
  const auto* i = dynamic_cast<const DialIndicator*>(&indicator);
  return i ? i->colour : 0;
}

void registerTempoDial(core::KindRegistry& kinds) {
  kinds.add<Dial>(kDialKind).picture("tekerlek_1");
  kinds.add<Ring>(kRingKind).picture("halka").depth(-101);
  // Rows must follow the table's order, because a mark finds its value by using its row as the
  // index.
  int row = 0;
  for (const DialMark& m : kDialMarks)
    kinds.add<Mark>(m.kind, row++).picture("teker_isaret").collidesWith(kDialKind);
  kinds.add<DialIndicator>(kDialIndicatorKind).picture("ritim_kod_test");
}

}  // namespace velmo::rhythm
