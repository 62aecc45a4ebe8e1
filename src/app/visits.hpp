#pragma once
// The player level and its visit counter, shared by every object that counts a visit (the keyboard
// screen's level keeper, the name rooms' watcher, the song rooms' back-to-list button) and by the
// surprise cards. The level is kept in 0..99 and the counter in 0..4 both when read and before every
// write, so a damaged file can neither stop the level rising nor carry it past 99.

#include "app/globals.hpp"
#include "platform/services/settings.hpp"

namespace velmo::app {

inline constexpr double kTopLevel = 99;
inline constexpr int kVisitDelay = 20;  // frames after its creation that an object counts its visit

// Reads levels.ini and atlats.ini into `levelt` and `atlat`.
void loadLevel(Globals& g, const services::Settings& settings);
// One visit: the counter rises; a fifth completes a level (the level stays at 99 at the top). Writes
// both files, the counter first: a fifth visit whose counter cannot be saved completes no level.
// Returns true when the visit completed a level.
bool countVisit(Globals& g, services::Settings& settings);
// Writes `levelt` (capped) to levels.ini, and with `counter` first `atlat` to atlats.ini.
void saveLevel(Globals& g, services::Settings& settings, bool counter);
double cappedLevel(double level);

}  // namespace velmo::app
