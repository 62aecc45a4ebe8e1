#pragma once
// The nine favourite slots, slot k for pad k, each one favourite id (0 empty), and their settings file:
// `kareler.ini`, section "Score", keys "Score1" .. "Score9".

#include <array>

#include "app/globals.hpp"

namespace velmo::app {

inline constexpr std::array<double Globals::*, 9> kFavouriteSlots = {
    &Globals::aktifet,  &Globals::aktifet2, &Globals::aktifet3, &Globals::aktifet4, &Globals::aktifet5,
    &Globals::aktifet6, &Globals::aktifet7, &Globals::aktifet8, &Globals::aktifet9,
};
inline constexpr const char* kFavouriteSlotsFile = "kareler.ini";
inline constexpr const char* kFavouriteSlotsSection = "Score";
// "Score1" .. "Score9" for slot 1 .. 9.
inline constexpr std::array<const char*, 9> kFavouriteSlotKeys = {
    "Score1", "Score2", "Score3", "Score4", "Score5", "Score6", "Score7", "Score8", "Score9"};

// True while any slot holds the id.
inline bool inAnyFavouriteSlot(const Globals& g, double favouriteId) {
  for (double Globals::*slot : kFavouriteSlots)
    if (g.*slot == favouriteId) return true;
  return false;
}

}  // namespace velmo::app
