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
    mask = world().pictures().find("tekerlek_1_maske");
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

class Mark : public app::Object {
 public:
  void onCreate() override { alpha = 0; }
  void onCollision(core::Instance&) override { g().ritim_hizim = kDialMarks[row()].value; }
};

class Ring : public app::Object {
 public:
  void onCreate() override {
    alpha = 0;
    g().halka_goster = 0;
  }
  void onStep() override {
    alpha += g().halka_goster == 0 ? -0.1 : 0.1;
    alpha = std::clamp(alpha, 0.0, 1.0);
  }
};

}  // namespace

class DialIndicator : public app::Object {
 public:
  void onStep() override {
    for (const DialMark& m : kDialMarks)
      if (g().ritim_hizim == m.value) {
        xscale = yscale = m.value / 100;
        colour = m.blue * 65536 + m.green * 256 + m.red;
      }
  }
  int colour = gfx::kWhite;  // none set yet
};

int dialDrawingColour(const core::Instance& indicator) {
  const auto* i = dynamic_cast<const DialIndicator*>(&indicator);
  return i ? i->colour : 0;
}

void registerTempoDial(core::KindRegistry& kinds) {
  kinds.add<Dial>(kDialKind).picture("tekerlek_1");
  kinds.add<Ring>(kRingKind).picture("halka").depth(-101);
  int row = 0;
  for (const DialMark& m : kDialMarks)
    kinds.add<Mark>(m.kind, row++).picture("teker_isaret").collidesWith(kDialKind);
  kinds.add<DialIndicator>(kDialIndicatorKind).picture("ritim_kod_test");
}

}  // namespace velmo::rhythm
