#pragma once
// The rhythm section's level controls: the brushed-metal gain knob with its pointer, the fader's track
// with its lamp sockets, the fader cap and the indicator needle (level_styles.cpp).

#include <span>

#include "pictures/styles.hpp"

namespace velmo::bake::pictures {

// The table of these styles, looked up after the main table.
std::span<const Style> levelStyles();

void drawKnob(Canvas& c);        // knob: a metal cap with a pointer to the right (angle 0), label under it
void drawFaderTrack(Canvas& c);  // fader_track: a groove, a column of lamp sockets and an indicator well
void drawFaderCap(Canvas& c);    // fader_cap: a ridged cap with a lit line at its middle
void drawNeedle(Canvas& c);      // needle: a round dial with a needle pointing right

}  // namespace velmo::bake::pictures
