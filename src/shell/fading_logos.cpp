/*
 * Until its timer raises `coming_`, a logo's step changes nothing; the row chooses the delay and
 * whether size grows along with opacity.
 */
#include "shell/fading_logos.hpp"

#include <algorithm>

namespace velmo::shell {
namespace {

enum Row { kFirstLogo, kSecondLogo };
constexpr double kStep = 0.05;

}  // namespace

void FadingLogo::onCreate() {
  alpha = 0;
  if (row() == kFirstLogo) {
    setTimer(0, 50);
  } else {
    xscale = yscale = 0.1;
    // The illustration grows from its own creation, so its ten steps are over before this logo
    // starts at frame 60.
    world().create("o_dersler_kiz_gorevler", 800, 480);
    setTimer(0, 60);
  }
}

void FadingLogo::onStep() {
  if (!coming_) return;
  // Opacity needs 20 steps from 0, the second logo's scale 18 from 0.1.
  alpha = std::min(alpha + kStep, 1.0);
  if (row() == kSecondLogo) {
    xscale = std::min(xscale + kStep, 1.0);
    yscale = std::min(yscale + kStep, 1.0);
  }
}

void TaskIllustration::onCreate() {
  xscale = yscale = 0;
}

void TaskIllustration::onStep() {
  xscale = std::min(xscale + 0.1, 1.0);
  yscale = std::min(yscale + 0.1, 1.0);
}

void registerFadingLogos(core::KindRegistry& kinds) {
  kinds.add<FadingLogo>("o_logo1", kFirstLogo).picture("logo1").depth(9);
  kinds.add<FadingLogo>("o_logo2", kSecondLogo).picture("logo2").depth(9);
  kinds.add<TaskIllustration>("o_dersler_kiz_gorevler").picture("dersler_kiz_gorevler").depth(100);
}

}  // namespace velmo::shell
