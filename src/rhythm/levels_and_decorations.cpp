/*
 * Hands one registry to four registration functions in turn, so that a single call adds the kinds
 * of all four groups.
 */
#include "rhythm/levels_and_decorations.hpp"

#include "rhythm/controls/faders.hpp"
#include "rhythm/controls/gain_knobs.hpp"
#include "rhythm/display/corner_badge.hpp"
#include "rhythm/display/cover_plates.hpp"

namespace velmo::rhythm {

void registerLevelsAndDecorations(core::KindRegistry& kinds) {
  registerGainKnobs(kinds);
  registerFaders(kinds);
  registerCoverPlates(kinds);
  registerCornerBadge(kinds);
}

}  // namespace velmo::rhythm
