#pragma once
// The video page and the song-game tutorial's three screens.

#include "platform/core/screen.hpp"

namespace velmo::screens {

void layOutLessonScreens(core::ScreenRegistry& screens);

}  // namespace velmo::screens
