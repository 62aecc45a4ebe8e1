#pragma once
// The screens of the start-up chain, what stands on each, in creation order:
//   room0      loading caption, welcome banner and its streak, balloons, drifting decorations
//   acilis     the first-run gate alone (it leaves in its first frame)
//   ilk_sahne  the opening cascade with its flash pieces, and the coloured-logo splash, whose 240
//              frames let the 215-frame cascade play out whole; a release skips both

#include "platform/core/screen.hpp"

namespace velmo::screens {

void layOutStartScreens(core::ScreenRegistry& screens);

}  // namespace velmo::screens
