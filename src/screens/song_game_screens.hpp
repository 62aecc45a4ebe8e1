#pragma once
// The song game's screens outside the song and result rooms: the hub, the welcome screen, the song list,
// the no-connection screen, the achievements page and the end room; and the song game's spots on the
// two keyboard screens.

#include "platform/core/screen.hpp"

namespace velmo::screens {

void layOutSongGameScreens(core::ScreenRegistry& screens);

}  // namespace velmo::screens
