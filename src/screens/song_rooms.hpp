#pragma once
// The twelve song rooms: one placement table for all of them, and each room's chart from
// assets/songs.

#include <string>

#include "platform/core/screen.hpp"

namespace velmo::screens {

void layOutSongRooms(core::ScreenRegistry& screens);
// The same rooms with the charts of another folder (tests give fixtures).
void layOutSongRooms(core::ScreenRegistry& screens, const std::string& songDirectory);

}  // namespace velmo::screens
