#include "shell/vibration_switch.hpp"

#include "app/language.hpp"
#include "shell/vibration_files.hpp"

namespace velmo::shell {
namespace {

constexpr const char* kOn = "o_titresim_acik";
constexpr const char* kOff = "o_titresim_kapali";
constexpr double kSwitchDepth = -60;

}  // namespace

bool VibrationSwitch::on() const {
  return isKind(kOn);
}

// Both forms are one object: turning into the other form runs that form's creation step on this
// same instance, nested in this one, and the rest of this step goes on in whichever form it is now.
void VibrationSwitch::onCreate() {
  // The switch's own turn keeps the flag it has just set: reloading it would undo the flip whenever
  // the save failed (a full disk, a read-only directory).
  if (!turning_) g().titres = loadVibration(services());
  if (on()) {
    if (g().titres == 0) {
      world().changeKind(*this, kOff, true);
      if (g().titres == 0) world().deactivateAll(kVibrationArea);
    }
    frameSpeed = 0.03;
  } else if (g().titres == 1) {
    world().changeKind(*this, kOn, true);
    if (g().titres == 1) world().activateAll(kVibrationArea);
  }
}

void VibrationSwitch::onStep() {
  if (on())
    setPicture(app::byLanguage(g().dil, "titresim_res_acik", "titresim_acik_in"));
  else
    setPicture(app::byLanguage(g().dil, "titresim_re_kapali", "titresim_kapali_in"));
}

void VibrationSwitch::onRelease(const core::PointerEvent&) {
  const bool wasOn = on();
  g().titres = wasOn ? 0 : 1;
  saveVibration(services(), g().titres);
  if (wasOn)
    world().deactivateAll(kVibrationArea);
  else
    world().activateAll(kVibrationArea);
  turning_ = true;
  world().changeKind(*this, wasOn ? kOff : kOn, true);
  turning_ = false;
}

void registerVibrationSwitch(core::KindRegistry& kinds) {
  kinds.add<VibrationSwitch>(kOn).picture("titresim_res_acik").depth(kSwitchDepth);
  kinds.add<VibrationSwitch>(kOff).picture("titresim_re_kapali").depth(kSwitchDepth);
}

}  // namespace velmo::shell
