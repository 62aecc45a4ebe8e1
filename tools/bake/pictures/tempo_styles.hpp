#pragma once
// The styles of the rhythm section's knobs, wheel, displays and pad lights (tempo_styles.cpp).

#include <span>

#include "pictures/styles.hpp"

namespace velmo::bake::pictures {

// The table of these styles, looked up after the lists'.
std::span<const Style> tempoStyles();

void drawTempoKnob(Canvas& c);   // tempo_knob: a brushed metal knob, its lit pointer towards angle 0
void drawTempoScale(Canvas& c);  // tempo_scale: tick marks round a knob, from=DEG to=DEG ticks=N
void drawJogWheel(Canvas& c);    // jog_wheel: a big wheel with finger dimples and a rim, rim=C body=C
void drawLcd(Canvas& c);         // lcd: a dark LCD panel with lit lettering, label=TEXT ink=C small=TEXT
void drawGlare(Canvas& c);       // glare: a diagonal sheen over a display
void drawBezel(Canvas& c);       // bezel: a display's frame, the middle left clear
void drawPadLight(Canvas& c);    // pad_light: a pad's lit rim, pulsing frame by frame, lit=1 brighter
void drawRing(Canvas& c);        // ring: a glowing ring, colour=C
void drawHand(Canvas& c);        // hand: a pointing hand

}  // namespace velmo::bake::pictures
