/*
 * One registry passes through fifteen register functions in turn, so a single call sets up the
 * song rooms' kinds.
 */
#include "songgame/songgame_kinds.hpp"

#include "songgame/achievements.hpp"
#include "songgame/chart_objects.hpp"
#include "songgame/hub_decorations.hpp"
#include "songgame/lessons_panel.hpp"
#include "songgame/pause_menu.hpp"
#include "songgame/result_room.hpp"
#include "songgame/room_effects.hpp"
#include "songgame/room_start.hpp"
#include "songgame/scoring.hpp"
#include "songgame/song_game_art.hpp"
#include "songgame/song_hub.hpp"
#include "songgame/song_list.hpp"
#include "songgame/top_bar.hpp"
#include "songgame/tutorial.hpp"
#include "songgame/video_page.hpp"

namespace velmo::songgame {

void registerSongGameKinds(core::KindRegistry& kinds) {
  registerChartKinds(kinds);
  registerRoomStartKinds(kinds);
  registerScoringKinds(kinds);
  registerRoomEffectKinds(kinds);
  registerPauseMenuKinds(kinds);
  // Kinds refer to each other by name across these calls: the top bar's restart button creates
  // `o_titresim`, which registerTopBarKinds does not add, so dropping a call can leave a name
  // without its kind.
  registerTopBarKinds(kinds);
  registerResultRoomKinds(kinds);
  registerSongListKinds(kinds);
  registerSongHubKinds(kinds);
  registerAchievementKinds(kinds);
  registerLessonsPanelKinds(kinds);
  registerVideoPageKinds(kinds);
  registerTutorialKinds(kinds);
  registerHubDecorationKinds(kinds);
  registerSongGameArtKinds(kinds);
}

}  // namespace velmo::songgame
