#pragma once
// The rhythm section's kinds, registered with the app in one call.

#include "platform/core/kind.hpp"

namespace velmo::rhythm {

void registerRhythmKinds(core::KindRegistry& kinds);

}  // namespace velmo::rhythm
