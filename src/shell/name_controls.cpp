/*
 * Times the small name controls with per-object timers: creation arms them, the timer event
 * changes a flag or a speed, and the step or the motion carries that on each frame. Releases only
 * change the screen.
 */
#include "shell/name_controls.hpp"

#include <algorithm>

#include "shell/shell_names.hpp"

namespace velmo::shell {
namespace {
constexpr int kFadeInFrom = 25;
constexpr int kStopAt = 160, kRiseFrom = 300;
constexpr double kBannerSpeed = 10;
}  // namespace

void UseNicknameButton::onCreate() {
  alpha = 0;
  setTimer(0, kFadeInFrom);
}

// Only raises the flag; the step then adds 0.05 a frame, so full opacity takes about 20 steps and
// the min holds it there.
void UseNicknameButton::onTimer(int) {
  parxw_ = 1;
}

void UseNicknameButton::onStep() {
  if (parxw_ == 1) alpha = std::min(1.0, alpha + 0.05);
}

void UseNicknameButton::onRelease(const core::PointerEvent&) {
  world().gotoScreen(kNameChangeLoading);
}

void NameChangeBanner::onCreate() {
  setMotion(0, kBannerSpeed);
  setTimer(0, kStopAt);
  setTimer(1, kRiseFrom);
}

void NameChangeBanner::onTimer(int index) {
  setMotion(0, index == 0 ? 0 : -kBannerSpeed);
}

void NameChangeBanner::onReleaseAnywhere(const core::PointerEvent&) {
  world().gotoScreen(kOpeningScreen);
}

void registerNameControls(core::KindRegistry& kinds) {
  kinds.add<UseNicknameButton>("o_kullan_nick").picture("kullan_nick").depth(-10);
  kinds.add<UserNameCaption>("o_kullanici_ad_yazisi").picture("kullanici_ad_tr");
  kinds.add<NameChangeBanner>("o_isism_degis").picture("isim_degis").depth(-30);
  kinds.add<FirstTitleButton>("restart_o").picture("restart_isim");
}

}  // namespace velmo::shell
