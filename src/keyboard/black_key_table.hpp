#pragma once
// The black keys' note table: for every voice 1..50, one block per black key and layer. A black key
// replays a recording of its voice, as a rule the white note just below it, raised by a playback-rate
// factor of 1.05 or 1.04 (both short of a tempered semitone), so the keyboard's in-between notes sound
// like the quarter-tone-ish raises the music asks for. The drum kit's black keys play hits.

#include "keyboard/note_table.hpp"

namespace velmo::keyboard {

inline constexpr double kBlackRaise = 1.05;
inline constexpr double kBlackLowRaise = 1.04;

// Voices 1..50; a layered voice's first-layer blocks (112..120) come before its second layer's.
const NoteTable& blackKeyTable();

}  // namespace velmo::keyboard
