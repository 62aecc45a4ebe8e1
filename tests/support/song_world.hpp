#pragma once
// Song rooms for the song game's tests: a fixture room with a chart written in the test, a player that
// taps each on-time target as it appears, and what the run saved.

#include <string>

#include "support/shell_world.hpp"

namespace velmo::testing {

inline constexpr const char* kFixtureRoom = "fixture_room";

// The room of song `song` (1 Dombra unless told) on screen "fixture_room", with `chartText` as its
// chart; a chart that does not parse fails the test.
ShellWorld::Layout fixtureRoom(const std::string& chartText, int song = 1);

// Presses the start button and waits until the notes have been released (100 frames).
void startSong(ShellWorld& w);
// Taps every on-time target (and the note target under it) the frame after it appears, until the room
// is left or `limit` frames have run; on the target's own spot, or at height `tapY` on its key when
// given. Returns the number of taps.
int playPerfectly(ShellWorld& w, int limit, double tapY = -1);
// Taps the centre of `kind`'s first instance: touch down, one frame, up, one frame.
void tapOn(ShellWorld& w, const std::string& kind);
// The score saved in Settings3.ini, or -1 when nothing was saved.
double savedScore(ShellWorld& w);

}  // namespace velmo::testing
