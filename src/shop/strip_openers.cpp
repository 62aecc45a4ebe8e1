#include "shop/strip_openers.hpp"

#include "shop/for_you_panel.hpp"

namespace velmo::shop {

void openFromStrip(core::World& world, std::string_view backdropKind) {
  world.create(backdropKind, 0, 0);
  leaveForSubPanel(world);
}

}  // namespace velmo::shop
