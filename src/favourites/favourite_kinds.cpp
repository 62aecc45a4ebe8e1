#include "favourites/favourite_kinds.hpp"

#include "favourites/add_button.hpp"

namespace velmo::favourites {

void registerFavouriteKinds(core::KindRegistry& kinds) {
  registerAddToFavouritesButton(kinds);
}

}  // namespace velmo::favourites
