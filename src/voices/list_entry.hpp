#pragma once
// What every entry of the voice browser shares: the selection on release (frame, add-to-favourites
// offer, the favourite id the slot squares store) and the favourite star on its face.

#include <string>

#include "app/context.hpp"

namespace velmo::voices {

inline constexpr const char* kAddToFavourites = "o_favor";
inline constexpr double kAddToFavouritesX = 635, kAddToFavouritesY = 16;
inline constexpr const char* kFavouriteStar = "favori_icon";

// Outside assignment mode (`sabitle` 0), a fresh add-to-favourites button; in it, nothing.
void offerAddToFavourites(core::World& world, const app::Globals& g);

// The star at (x + 105, y + 5) while any of the nine slots holds the id: one star however many do.
void drawFavouriteStar(gfx::Canvas& canvas, const core::World& world, const app::Globals& g, double x,
                       double y, int favouriteId);

// "NO:" and the number in two digits.
std::string numberText(int number);

}  // namespace velmo::voices
