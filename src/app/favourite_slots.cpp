/*
 * Moves the favourite ids between the settings file and their slots in Globals, with keyOf turning
 * a slot number into the key for both directions.
 */
#include "app/favourite_slots.hpp"

#include "platform/services/settings.hpp"

namespace velmo::app {
namespace {

// k must be 1 to 9, as the index is k - 1: slot 1 takes entry 0, "Score1".
const char* keyOf(int k) {
  return kFavouriteSlotKeys[static_cast<std::size_t>(k - 1)];
}

double readSlot(const services::Settings& settings, int k) {
  return settings.readReal(kFavouriteSlotsFile, kFavouriteSlotsSection, keyOf(k));
}

}  // namespace

void loadFavouriteSlots(Context& context, const services::Settings* settings) {
  for (int k = 1; k <= static_cast<int>(kFavouriteSlots.size()); ++k) loadFavouriteSlot(context, settings, k);
}

void loadFavouriteSlot(Context& context, const services::Settings* settings, int k) {
  // favouriteSlot returns a reference, so this overwrites the Globals member itself.
  favouriteSlot(context.globals, k) = settings ? readSlot(*settings, k) : 0;
}

bool storeFavouriteSlot(Context& context, services::Settings& settings, int k, double value) {
  if (!settings.writeReal(kFavouriteSlotsFile, kFavouriteSlotsSection, keyOf(k), value)) return false;
  favouriteSlot(context.globals, k) = value;
  return true;
}

}  // namespace velmo::app
