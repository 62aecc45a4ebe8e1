/*
 * The timer set at creation only raises a flag, while the step grows both scales and, once
 * flagged, lowers opacity without a floor.
 */
#include "shell/balloons.hpp"

#include <algorithm>

namespace velmo::shell {

void Balloons::onCreate() {
  xscale = yscale = 0;
  setTimer(0, 80);
}

void Balloons::onStep() {
  xscale = std::min(xscale + 0.05, 1.0);
  yscale = std::min(yscale + 0.05, 1.0);
  if (fading_) alpha -= 0.01;
}

void registerBalloons(core::KindRegistry& kinds) {
  kinds.add<Balloons>("o_velmo_balonlar").picture("velmo_balonlar").depth(10);
}

}  // namespace velmo::shell
