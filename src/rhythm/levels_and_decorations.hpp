#pragma once
// The rhythm section's level controls and display decorations: the gain knobs, the faders with their
// lamps, the cover plates, veil and unfolding plate, and the corner badge.

#include "platform/core/kind.hpp"

namespace velmo::rhythm {

void registerLevelsAndDecorations(core::KindRegistry& kinds);

}  // namespace velmo::rhythm
