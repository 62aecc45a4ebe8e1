#pragma once
// The road into the song game and the level around it: the lessons icon of the keyboard screens, the hub
// with its song-list, achievements and home buttons, the welcome screen, the no-connection screen's OK,
// the song game's level keeper and badge, the surprise and final cards with the end room's button, and
// the achievements page with its two entry buttons and its way back.

#include "songgame/song_object.hpp"

namespace velmo::songgame {

void registerSongHubKinds(core::KindRegistry& kinds);

}  // namespace velmo::songgame
