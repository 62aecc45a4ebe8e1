#pragma once
// The result rooms, one per song, all of the same kinds: the run score read back from the run-score
// file, the rating picture and word of its tier, the best-score check that stores a new best with its
// banner and shine, play again (through the replay flags) and back to the list, and the decorations the
// rating wakes (hub button, glow, sparks).

#include "songgame/song_object.hpp"

namespace velmo::songgame {

void registerResultRoomKinds(core::KindRegistry& kinds);

}  // namespace velmo::songgame
