#pragma once
// The twelve song rooms: one placement table for all of them, and each room's chart from
// assets/songs.

#include <string>

#include "platform/core/screen.hpp"
#include "songgame/chart.hpp"
#include "songgame/song_table.hpp"

namespace velmo::screens {

void layOutSongRooms(core::ScreenRegistry& screens);
// One song's room on screen `room` with `chart` (none: a room without notes, as for a bad file).
void layOutSongRoom(core::ScreenRegistry& screens, const std::string& room, const songgame::SongRow& song,
                    const songgame::Chart* chart);

}  // namespace velmo::screens
