#pragma once
// The song rooms' first-visit flags, one per song in qders_x.ini (section "Score"), and the reward
// the first entry into each room pays. A flag is saved before the points, and the points are paid only
// once it is: a crash or a failed write in between costs the reward, never pays it twice.

#include "app/context.hpp"
#include "platform/services/settings.hpp"
#include "songgame/song_table.hpp"

namespace velmo::songgame {

inline constexpr double kFirstVisitReward = 50;

// Reads the twelve flags. A flag already 1 in memory stays 1: one that could not be saved is kept for
// the run, so the room never pays twice in it. Loaded before the first screen and again by the song
// game's level keeper, so every road into a song room finds them loaded.
void loadFirstVisits(app::Globals& g, const services::Settings& settings);

// The song marker's visit: pays the reward while the song's flag is 0, and writes the flag at every
// visit.
void countFirstVisit(app::Context& context, services::Settings& settings, const SongRow& song);

}  // namespace velmo::songgame
