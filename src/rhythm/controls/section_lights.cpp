/*
 * Drives the display's lights mostly from shared globals: the start light and the disc read kapkap
 * every step, and the start light also takes its resting colour from the look for renk. The disc
 * and the beat light fade in through startDisplayFade, which works only because their onTimer
 * passes each index to displayFadeTimer. The playing lamp arms no timer itself and just answers
 * those set on it.
 */
#include "rhythm/controls/section_lights.hpp"

#include <memory>

#include "app/context.hpp"
#include "rhythm/controls/display_fade.hpp"
#include "rhythm/controls/theme_looks.hpp"
#include "rhythm/players/object_looks.hpp"

namespace velmo::rhythm {
namespace {

constexpr double kLightSpeed = 0.5;
// The light runs along the bottom edge of the display, there and back.
const auto kLightPath = std::make_shared<core::Path>(core::Path{{{0, 0}, {96, 0}}});

class StartLight : public app::Object {
 public:
  void onCreate() override { startPath(kLightPath, kLightSpeed, core::PathEnd::Reverse); }
  void onStep() override {
    const SectionLook* look = sectionLook(g().renk);
    if (!look) return;
    blend = g().kapkap != 0 ? kRed : look->restingLightColour;
    alpha = 1;
  }
};

constexpr double kDiscGrowth = 0.015;
constexpr double kDiscTurn = 10;  // degrees clockwise per frame
constexpr double kDiscRestAngle = 70;

class Disc : public app::Object {
 public:
  void onCreate() override {
    startDisplayFade(*this);
    frameSpeed = 0;
    xscale = yscale = 0;
    cd_dondur = 0;
  }
  void onTimer(int index) override { displayFadeTimer(*this, index); }
  void onStep() override {
    if (cd_dondur == 0) {
      xscale += kDiscGrowth;
      yscale += kDiscGrowth;
      angle -= kDiscTurn;
    }
    // Growth ends on the 67th step, when 67 x 0.015 = 1.005 passes 1; the scale is then cut back
    // to exactly 1.
    if (xscale > 1) {
      xscale = yscale = 1;
      angle = kDiscRestAngle;
      cd_dondur = 1;
    }
    // Tested after the switch to 1, so it already runs in the step that ends the growth: the angle
    // ends at 70 at rest, or 60 with a rhythm running.
    if (cd_dondur == 1) {
      if (g().kapkap == 0)
        angle = kDiscRestAngle;
      else
        angle -= kDiscTurn;
    }
  }

 private:
  int cd_dondur = 0;
};

class BeatLight : public app::Object {
 public:
  void onCreate() override {
    startDisplayFade(*this);
    // No step here sets the speed again, so one given from outside lasts.
    frameSpeed = 0;
  }
  void onTimer(int index) override { displayFadeTimer(*this, index); }
};

// Timers 6, 7 and 8 dim the lamp, timer 9 removes it, as the accent lamps of the section do.
class PlayingLamp : public app::Object {
 public:
  void onTimer(int index) override {
    constexpr double kAlphas[] = {0.8, 0.6, 0.4};
    // Timer 7, for example, reads entry 1 and sets alpha 0.6.
    if (index >= 6 && index <= 8) alpha = kAlphas[index - 6];
    if (index == 9) destroy();
  }
};

}  // namespace

void registerSectionLights(core::KindRegistry& kinds) {
  kinds.add<StartLight>(names::kStartLight).picture("start_efeki_isik").depth(-12);
  kinds.add<Disc>(names::kDisc).picture("ritim_cd").depth(-11);
  kinds.add<BeatLight>(names::kBeatLight).picture("ritim_vurus").depth(-11);
  kinds.add<PlayingLamp>(names::kPlayingLamp).picture("sayi_isik").depth(-12);
}

}  // namespace velmo::rhythm
