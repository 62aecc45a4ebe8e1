/*
 * Creates the named backdrop at 0, 0, then calls leaveForSubPanel and returns the new instance.
 */
#include "shop/strip_openers.hpp"

#include "shop/for_you_panel.hpp"

namespace velmo::shop {

core::Instance* openFromStrip(core::World& world, std::string_view backdrop) {
  core::Instance* made = world.create(backdrop, 0, 0);
  leaveForSubPanel(world);
  return made;
}

}  // namespace velmo::shop
