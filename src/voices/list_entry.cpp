/*
 * Gives list entries their shared favourite handling and number text, working only on the world
 * and globals passed in.
 */
#include "voices/list_entry.hpp"

#include <cstdio>

#include "app/favourite_slots.hpp"
#include "voices/list_helpers.hpp"

namespace velmo::voices {

void offerAddToFavourites(core::World& world, const app::Globals& g) {
  if (g.sabitle != 0) return;
  // Removing the old button first keeps repeated selections from stacking copies.
  world.destroyAll(kAddToFavourites);
  createIfBuilt(world, kAddToFavourites, kAddToFavouritesX, kAddToFavouritesY);
}

void drawFavouriteStar(gfx::Canvas& canvas, const core::World& world, const app::Globals& g, double x,
                       double y, int favouriteId) {
  if (!app::inAnyFavouriteSlot(g, favouriteId)) return;
  canvas.sprite(world.pictures().find(kFavouriteStar), 0, x + 105, y + 5);
}

std::string numberText(int number) {
  // Seven characters and the terminator: 7 gives NO:07, and up to four digits fit before snprintf
  // cuts the text.
  char text[8];
  std::snprintf(text, sizeof text, "NO:%02d", number);
  return text;
}

}  // namespace velmo::voices
