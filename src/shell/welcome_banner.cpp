/*
 * Drives the loading screen's two moving sprites. Each hides itself on creation and calls its own
 * start() once soundsLoaded() is true, in the creation step or in a later step. The started_ flag
 * makes that happen once, so the chord is not played again and the timers are not set again. From
 * then on the banner changes speed and screen only through its timers, while the streak keeps one
 * speed.
 */
#include "shell/welcome_banner.hpp"

#include "app/language.hpp"
#include "platform/audio/sound.hpp"
#include "shell/shell_names.hpp"

namespace velmo::shell {
namespace {

constexpr double kLeft = 180;
constexpr double kRight = 0;
constexpr double kFastSpeed = 5;
constexpr double kSlowSpeed = 0.5;
constexpr double kStreakSpeed = 3;

// All three timers are set together in start(), so the counts below run from the start and not
// from each other. The first 80 frames at 5 cover about 400 px, the next 80 at 0.5 only about 40.
enum Timer { kSlowDown, kSpeedUp, kHandOver };
constexpr int kSlowDownAt = 80;
constexpr int kSpeedUpAt = 160;
constexpr int kHandOverAt = 230;

}  // namespace

void WelcomeBanner::onCreate() {
  visible = false;
  if (soundsLoaded()) start();
}

void WelcomeBanner::start() {
  started_ = true;
  visible = true;
  sound().play(kWelcomeChord, 0, false, audio::GainGroup::Notes);
  sound().play(kCymbals, 0, false, audio::GainGroup::Notes);
  speed = kFastSpeed;
  direction = kLeft;
  setTimer(kSlowDown, kSlowDownAt);
  setTimer(kSpeedUp, kSpeedUpAt);
  setTimer(kHandOver, kHandOverAt);
}

void WelcomeBanner::onStep() {
  if (!started_ && soundsLoaded()) start();
}

void WelcomeBanner::onTimer(int index) {
  if (index == kSlowDown) speed = kSlowSpeed;
  if (index == kSpeedUp) speed = kFastSpeed;
  if (index == kHandOver) world().gotoScreen(kOpeningScreen);
}

void WelcomeBanner::onDraw(gfx::Canvas& canvas) {
  setPicture(app::byLanguage(g().dil, "wel2", "wel"));
  drawSelf(canvas);
}

void WelcomeStreak::onCreate() {
  visible = false;
  if (soundsLoaded()) start();
}

void WelcomeStreak::start() {
  started_ = true;
  visible = true;
  speed = kStreakSpeed;
  direction = kRight;
}

void WelcomeStreak::onStep() {
  if (!started_ && soundsLoaded()) start();
}

void registerWelcomeBanner(core::KindRegistry& kinds) {
  kinds.add<WelcomeBanner>("o_wel").picture("wel2").depth(5);
  kinds.add<WelcomeStreak>("o_wel_efek").picture("wel_efek").depth(4);
}

}  // namespace velmo::shell
