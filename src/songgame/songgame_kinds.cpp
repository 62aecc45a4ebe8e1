#include "songgame/songgame_kinds.hpp"

#include "songgame/chart_objects.hpp"
#include "songgame/pause_menu.hpp"
#include "songgame/room_effects.hpp"
#include "songgame/room_start.hpp"
#include "songgame/scoring.hpp"
#include "songgame/top_bar.hpp"

namespace velmo::songgame {

void registerSongGameKinds(core::KindRegistry& kinds) {
  registerChartKinds(kinds);
  registerRoomStartKinds(kinds);
  registerScoringKinds(kinds);
  registerRoomEffectKinds(kinds);
  registerPauseMenuKinds(kinds);
  registerTopBarKinds(kinds);
}

}  // namespace velmo::songgame
