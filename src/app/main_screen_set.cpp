/*
 * Freezing and restoring walk the same list of kinds, so one call undoes the other's coverage.
 */
#include "app/main_screen_set.hpp"

namespace velmo::app {

void deactivateMainScreenSet(core::World& world) {
  for (std::string_view kind : kMainScreenSet) world.deactivateAll(kind);
}

void reactivateMainScreenSet(core::World& world) {
  for (std::string_view kind : kMainScreenSet) world.activateAll(kind);
}

}  // namespace velmo::app
