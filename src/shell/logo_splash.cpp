/*
 * Runs the logo animations shown before the keyboard screen: timers mark the stages, and the steps
 * change scale and alpha between them. Two of the splashes are relays, in which one logo's timer
 * creates the next logo at its own position. In each splash the nickname is read into `isim` when
 * the first logo that can open the keyboard is created, so it is set before that screen is asked
 * for.
 */
#include "shell/logo_splash.hpp"

#include <algorithm>

#include "platform/audio/sound.hpp"
#include "shell/nickname_files.hpp"

namespace velmo::shell {
namespace {

// Timer slots whose meaning differs by class: kFirst starts a fade in some logos and creates the
// next logo in others.
enum Timer { kFirst, kSecond };

void openKeyboard(core::World& world) {
  world.gotoScreen(kKeyboardScreen);
}

}  // namespace

void ColouredLogo::onCreate() {
  xscale = yscale = 0;
  setTimer(kFirst, 20);
  setTimer(kSecond, 30);
}

void ColouredLogo::onStep() {
  xscale = std::min(xscale + 0.05, 1.0);
  yscale = std::min(yscale + 0.05, 1.0);
  if (fading_) alpha -= 0.01;
}

void ColouredLogo::onTimer(int index) {
  if (index == kFirst) world().create("o_velmo_logo", x, y);
  if (index == kSecond) fading_ = true;
}

void UnfoldingLogo::onCreate() {
  g().isim = readNickname(settings());
  born_ = world().frameNumber();
  xscale = 1;
  yscale = 0;
  setTimer(kFirst, 120);
  // The fade begins at frame 120 and takes 100 frames at 0.01, so the logo has just vanished when
  // the keyboard opens.
  setTimer(kSecond, 220);
}

void UnfoldingLogo::onStep() {
  if (world().frameNumber() == born_) return;
  yscale = std::min(yscale + 0.05, 1.0);
  if (fading_) alpha -= 0.01;
}

void UnfoldingLogo::onTimer(int index) {
  if (index == kFirst) fading_ = true;
  if (index == kSecond) openKeyboard(world());
}

void UnfoldingLogo::onReleaseAnywhere(const core::PointerEvent&) {
  // Skipping the splash also cuts the opening's jingle and cymbals short.
  sound().stop(kMakerJingle);
  sound().stop(kCymbals);
  openKeyboard(world());
}

void GrowingLogo::onCreate() {
  g().isim = readNickname(settings());
  xscale = yscale = 0.6;
  sound().play(kMakerJingle, 0, false, audio::GainGroup::Notes);
  setTimer(kFirst, 80);
  setTimer(kSecond, 180);
}

void GrowingLogo::onStep() {
  xscale += 0.001;
  yscale += 0.001;
  if (fading_) alpha -= 0.01;
}

void GrowingLogo::onTimer(int index) {
  if (index == kFirst) fading_ = true;
  if (index == kSecond) openKeyboard(world());
}

void GrowingLogo::onReleaseAnywhere(const core::PointerEvent&) {
  openKeyboard(world());
}

void FirstStageLogo::onCreate() {
  g().isim = readNickname(settings());
  xscale = yscale = 0.6;
  sound().play(kMakerJingle, 0, false, audio::GainGroup::Notes);
  setTimer(kFirst, 20);
}

void FirstStageLogo::onStep() {
  xscale = std::min(xscale + 0.02, 1.0);
  yscale = std::min(yscale + 0.02, 1.0);
}

void FirstStageLogo::onTimer(int index) {
  if (index != kFirst) return;
  world().create("oa22", x, y);
  // Both stages use the same picture, so this one goes as its successor appears, at full size
  // after 20 steps of 0.02 from 0.6.
  destroy();
}

void FirstStageLogo::onReleaseAnywhere(const core::PointerEvent&) {
  openKeyboard(world());
}

void SecondStageLogo::onCreate() {
  born_ = world().frameNumber();
  alpha = 1;
  depth -= 100;
  setTimer(kFirst, 80);
  setTimer(kSecond, 150);
}

void SecondStageLogo::onStep() {
  if (world().frameNumber() == born_) return;
  // Alpha climbs from 1 to about 3.4 over 80 frames, so roughly the first 48 frames of the fade
  // show no change; it reaches 0 near frame 148, just before the keyboard opens.
  alpha += fading_ ? -0.05 : 0.03;
  xscale += 0.001;
  yscale += 0.001;
}

void SecondStageLogo::onTimer(int index) {
  if (index == kFirst) fading_ = true;
  if (index == kSecond) openKeyboard(world());
}

void registerLogoSplashes(core::KindRegistry& kinds) {
  kinds.add<ColouredLogo>("o_velmo_logo_renkler").picture("velmo_logo_renkler").depth(10);
  kinds.add<UnfoldingLogo>("o_velmo_logo").picture("velmo_logo").depth(1);
  kinds.add<GrowingLogo>("o_velmo_logo_2").picture("velmo_logo_tam").depth(10);
  kinds.add<FirstStageLogo>("oa11").picture("velmo_logo_tam").depth(10);
  kinds.add<SecondStageLogo>("oa22").picture("velmo_logo_tam").depth(10);
}

}  // namespace velmo::shell
