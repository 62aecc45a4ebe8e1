#pragma once
// What every tile of the for-you strip that opens a sub-panel does: it builds the sub-panel by creating
// its backdrop at (0, 0), then removes the strip's 35 kinds. The balance display stays and goes on
// showing the balance over the sub-panel, and a running hand hint (with its backing) runs on until it
// ends by itself; the main-screen set stays frozen.

#include <string_view>

#include "platform/core/world.hpp"

namespace velmo::shop {

void openFromStrip(core::World& world, std::string_view backdropKind);

}  // namespace velmo::shop
