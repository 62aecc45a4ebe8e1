#pragma once
// Two decorations of the song-game hub that run on their own: the widening bar `o_workflow` and the
// breathing picture, whose two forms `org_o_buyut` (a quick swell) and `org_o_buyut2` (a slow
// growth) take turns.

#include "platform/core/kind.hpp"

namespace velmo::songgame {

inline constexpr int kSwellFrames = 20, kSlowFrames = 1000;

void registerHubDecorationKinds(core::KindRegistry& kinds);

}  // namespace velmo::songgame
