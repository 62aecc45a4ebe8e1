#pragma once
// The display fade-in: alpha 0 at creation, then 0.2, 0.4, 0.6, 0.8, 0.9 and 1 when 30, 32, 34, 36,
// 38 and 40 frames have passed, one timer (0..5) per stage.

#include "platform/core/instance.hpp"

namespace velmo::rhythm {

void startDisplayFade(core::Instance& object);
// Applies the stage of timer `index`; other timers are not the fade's.
void displayFadeTimer(core::Instance& object, int index);

}  // namespace velmo::rhythm
