/*
 * Sets the shared tempo step from a table of zones, reached by the knob, a finger or a projectile.
 * A zone's row, given at registration, selects its step and face. Knob and finger go through the
 * same write, which changes the step and the figure together; the projectile changes the step
 * alone.
 */
#include "rhythm/tempo/tempo_zones.hpp"

#include "app/context.hpp"
#include "rhythm/players/object_looks.hpp"
#include "rhythm/tempo/angles.hpp"

namespace velmo::rhythm {
namespace {

class Zone : public app::Object {
 public:
  using app::Object::g;
  void onCreate() override { alpha = 0; }
  void onHeld(const core::PointerEvent&) override { write(); }
  void onCollision(core::Instance&) override { write(); }
  const TempoZone& zone() const { return kTempoZones[row()]; }

 private:
  void write() {
    g().drv = zone().step;
    showPicture(world(), names::kTempoFigure, zone().face, 0, 1);
  }
};

constexpr double kProjectileSpeed = 10;

class Projectile : public app::Object {
 public:
  void onCreate() override {
    const auto& pointers = world().pointers().all();
    // With no pointer down the target is the projectile's own position, for which the direction
    // comes out as 0, so it flies right.
    double px = x, py = y;
    if (!pointers.empty()) {
      px = pointers.front().x;
      py = pointers.front().y;
    }
    direction = pointDirection(x, y, px, py);
    speed = kProjectileSpeed;
  }
  void onCollision(core::Instance& other) override {
    if (auto* zone = dynamic_cast<Zone*>(&other); zone && zone->zone().answersProjectile)
      g().drv = zone->zone().step;
  }
};

}  // namespace

void registerTempoZones(core::KindRegistry& kinds) {
  int row = 0;
  for (const TempoZone& z : kTempoZones)
    kinds.add<Zone>(z.kind, row++).picture("tempo_bolge").collidesWith(kKnobKind);
  auto buu = kinds.add<Projectile>("buu").picture("buu");
  for (const TempoZone& z : kTempoZones)
    if (z.answersProjectile) buu.collidesWith(z.kind);
}

}  // namespace velmo::rhythm
