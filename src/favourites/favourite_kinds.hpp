#pragma once
// The favourites subsystem's kinds: so far the add-to-favourites button the lists offer.

#include "platform/core/kind.hpp"

namespace velmo::favourites {

void registerFavouriteKinds(core::KindRegistry& kinds);

}  // namespace velmo::favourites
