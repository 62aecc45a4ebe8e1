/*
 * Draws short-lived flashes and per-colour markers: a flash runs on its own fade and timer, while
 * markers obey a global flag that other code sets to 1 to clear them.
 */
#include "favourites/pad_marks.hpp"

namespace velmo::favourites {
namespace {

constexpr double kMarkDepth = -1;
constexpr double kFadeStep = 0.05;
constexpr int kFlashLife = 100;
constexpr double kPinkAnimation = 0.1;
// Orange, cyan, green and magenta as blend colours.
constexpr int kFlashColours[] = {4235519, 16776960, 65280, 16711935};

}  // namespace

void PadFlash::onCreate() {
  blend = kFlashColours[random().integer(3)];
  alpha = 1;
  setTimer(0, kFlashLife);
}

void PadFlash::onStep() {
  // Alpha is not clamped: it nears 1 - 100 x 0.05 = -4 before the timer removes the flash.
  alpha -= kFadeStep;
}

void PadFlash::onTimer(int index) {
  if (index == 0) destroy();
}

double& PadMarker::flag() const {
  return isKind(kBlueMarker) ? g().dpadsil_mavi : g().dpadsil_pembe;
}

void PadMarker::onCreate() {
  flag() = 0;
  frameSpeed = isKind(kPinkMarker) ? kPinkAnimation : 0;
}

void PadMarker::onStep() {
  // Removes this marker too; the flag stays 1 until a new marker's creation clears it.
  if (flag() == 1) world().destroyAll(kindName());
}

void moveMarker(core::World& world, std::string_view kind, double x, double y) {
  // Destroying comes first, or the new marker would go too.
  world.destroyAll(kind);
  world.create(kind, x, y);
}

void registerPadMarks(core::KindRegistry& kinds) {
  kinds.add<PadFlash>(kPadFlash).picture("dpad_efekt").depth(kMarkDepth);
  kinds.add<PadMarker>(kBlueMarker).picture("dpad_efekt2").depth(kMarkDepth);
  kinds.add<PadMarker>(kPinkMarker).picture("dpad_efekt_pembe").depth(kMarkDepth);
}

}  // namespace velmo::favourites
