/*
 * The bar's two buttons and its icon share one motion: creation sets a downward speed and starts
 * timer 0, which later stops them. The back button also creates the icon when it is created
 * itself. A release on the icon creates the panel, which fades in on its own steps.
 */
#include "songgame/top_bar.hpp"

#include "app/visits.hpp"

namespace velmo::songgame {
namespace {

// 20 frames at 19 pixels make a slide of 380 pixels, so start positions must lie that far above
// the resting place.
constexpr int kSlide = 20;
constexpr double kSlideSpeed = 19;

}  // namespace

void BackToList::onCreate() {
  app::loadLevel(g(), settings());
  setTimer(0, kSlide);
  setSpeedDown(kSlideSpeed);
  // With the same y, speed and timer length, the icon comes to rest level with the button, 65
  // pixels to its right.
  world().create("o_puanlama_ikon", x + 65, y);
}

void BackToList::onTimer(int index) {
  if (index != 0) return;
  speed = 0;
  app::countVisit(g(), settings());
}

void BackToList::onPress(const core::PointerEvent&) {
  world().gotoScreen("derslik_liste");
}

void ScoringIcon::onCreate() {
  setSpeedDown(kSlideSpeed);
  setTimer(0, kSlide);
}

void ScoringIcon::onTimer(int index) {
  if (index == 0) speed = 0;
}

void ScoringIcon::onRelease(const core::PointerEvent&) {
  world().create("o_puanlama_goster", 0, 0);
}

void ScoringPanel::onCreate() {
  alpha = 0;
}

void ScoringPanel::onStep() {
  alpha += 0.05;
}

void ScoringPanel::onRelease(const core::PointerEvent&) {
  destroy();
}

void RestartButton::onCreate() {
  setSpeedDown(kSlideSpeed);
  setTimer(0, kSlide);
  world().create("o_titresim", x, y);
}

void RestartButton::onTimer(int index) {
  if (index == 0) speed = 0;
}

void RestartButton::onPress(const core::PointerEvent&) {
  world().restartScreen();
}

void registerTopBarKinds(core::KindRegistry& kinds) {
  kinds.add<BackToList>("o_listeye_don").picture("listeye_don").depth(-3000);
  kinds.add<ScoringIcon>("o_puanlama_ikon").picture("puanlama_ikon").depth(-3000);
  kinds.add<ScoringPanel>("o_puanlama_goster").picture("puanlama_paneli").depth(-2100000000);
  kinds.add<RestartButton>("o_tekrar_sarki").picture("tekrar_sarki").depth(-3000);
}

}  // namespace velmo::songgame
