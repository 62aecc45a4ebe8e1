#pragma once
// Putting the app together: every subsystem's kinds and every screen's layout.

#include "platform/core/kind.hpp"
#include "platform/core/screen.hpp"

namespace velmo::screens {

void registerKinds(core::KindRegistry& kinds);
void layOutScreens(core::ScreenRegistry& screens);

}  // namespace velmo::screens
