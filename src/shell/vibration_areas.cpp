#include "shell/vibration_areas.hpp"

#include "shell/vibration_files.hpp"

namespace velmo::shell {
namespace {

void vibrate(const services::Services& s) {
  if (s.vibration) s.vibration->vibrate(vibrationPattern());
}
bool askVibrator(const services::Services& s) {
  return s.vibration && s.vibration->hasVibrator();
}

}  // namespace

void VibrationArea::onCreate() {
  alpha = 0;
  askVibrator(services());
  // The switch hides the area only if it stands after it in the screen's order; the area does not
  // wait for that.
  if (loadVibration(services()) == 0) world().deactivate(*this);
}

void VibrationArea::onPress(const core::PointerEvent&) {
  vibrate(services());
}

void VibrateOnTouch::onCreate() {
  alpha = 0;
  g().titres = loadVibration(services());
  askVibrator(services());
}

void VibrateOnTouch::onPress(const core::PointerEvent&) {
  if (g().titres == 0) vibrate(services());
}

void VibrationLoader::onCreate() {
  g().titres = loadVibration(services());
  if (g().titres == 0) askVibrator(services());
}

void registerVibrationAreas(core::KindRegistry& kinds) {
  kinds.add<VibrationArea>(kVibrationArea).picture("titresim_alani");
  kinds.add<VibrateOnTouch>("o_susu_ef").picture("titresim_alani");
  kinds.add<VibrationLoader>("o_titresim").visible(false);
}

}  // namespace velmo::shell
