#pragma once
// The nine favourite slots, slot k for pad k, each one favourite id (0 empty), and their settings file:
// `kareler.ini`, section "Score", keys "Score1" .. "Score9".
//
// The loads copy the file into the slots key by key, as every settings file is read (a line that is
// not a key does not hide the others), and a store writes one key, keeping every other line. A slot
// takes a stored id only once its key is saved, so memory never shows a favourite the file lost.

#include <array>
#include <cstddef>

#include "app/context.hpp"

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

// Slot k (1 .. 9) of the globals.
inline double& favouriteSlot(Globals& g, int k) {
  return g.*kFavouriteSlots[static_cast<std::size_t>(k - 1)];
}
inline double favouriteSlot(const Globals& g, int k) {
  return g.*kFavouriteSlots[static_cast<std::size_t>(k - 1)];
}

// True while any slot holds the id.
inline bool inAnyFavouriteSlot(const Globals& g, double favouriteId) {
  for (double Globals::*slot : kFavouriteSlots)
    if (g.*slot == favouriteId) return true;
  return false;
}

// Slots 1 .. 9 from the file in key order, a missing file or key reading 0 (no settings: all 0).
void loadFavouriteSlots(Context& context, const services::Settings* settings);
// Slot k alone.
void loadFavouriteSlot(Context& context, const services::Settings* settings, int k);
// Writes `value` under slot k's key and, once it is saved, into slot k; false (the slot as it was) when
// the file could not be written.
bool storeFavouriteSlot(Context& context, services::Settings& settings, int k, double value);

}  // namespace velmo::app
