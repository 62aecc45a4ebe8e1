#pragma once
// What a strip tile does when it opens a sub-panel: the sub-panel's backdrop comes first (its creation
// builds the sub-panel), then the strip goes: its 35 kinds, but not the balance display, nor a hand
// hint that is still running with its backing. The main-screen set stays frozen throughout.

#include <string_view>

#include "platform/core/world.hpp"

namespace velmo::shop {

// Returns the backdrop just made.
core::Instance* openFromStrip(core::World& world, std::string_view backdrop);

}  // namespace velmo::shop
