#pragma once
// The favourites subsystem's kinds: the nine pads with their flash and markers, and the assignment
// inside the lists (add button, slot squares, cancel button, done mark).

#include "platform/core/kind.hpp"

namespace velmo::favourites {

void registerFavouriteKinds(core::KindRegistry& kinds);

}  // namespace velmo::favourites
