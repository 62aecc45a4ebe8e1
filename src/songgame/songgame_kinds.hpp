#pragma once
// Every object kind of the song rooms.

#include "platform/core/kind.hpp"

namespace velmo::songgame {

void registerSongGameKinds(core::KindRegistry& kinds);

}  // namespace velmo::songgame
