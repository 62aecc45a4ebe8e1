#pragma once
// The stepped fade-in of the menu and the swatches: invisible at creation, then six timers two frames
// apart raise the opacity to 0.2, 0.4, 0.6, 0.8, 0.9 and 1. It uses timers 0..5 of the instance.

#include <array>

#include "platform/core/instance.hpp"

namespace velmo::shell {

inline constexpr std::array<double, 6> kFadeSteps = {0.2, 0.4, 0.6, 0.8, 0.9, 1.0};

inline void startSteppedFade(core::Instance& i, int firstFrame) {
  i.alpha = 0;
  for (int step = 0; step < static_cast<int>(kFadeSteps.size()); ++step)
    i.setTimer(step, firstFrame + 2 * step);
}

// Call from onTimer: true when the timer was one of the fade's.
inline bool stepFade(core::Instance& i, int timer) {
  if (timer < 0 || timer >= static_cast<int>(kFadeSteps.size())) return false;
  i.alpha = kFadeSteps[static_cast<std::size_t>(timer)];
  return true;
}

}  // namespace velmo::shell
