#pragma once
// The rhythm display's indicators, placed by the screen and alive with it (none is in the main-screen
// set, so they go on under a panel):
//   start_efeki  a glow that travels back and forth along a short path, tinted by the theme, red
//                while a rhythm runs
//   o_cd         the disc: grows in turning, then rests at 70 degrees or turns while a rhythm runs
//   o_ritt       the beat light: its animation speed is the running rhythm's
//   sayi_isik    the playing lamp a player makes at itself; the stop button's timers fade it out

#include "platform/core/kind.hpp"

namespace velmo::rhythm {

void registerSectionLights(core::KindRegistry& kinds);

}  // namespace velmo::rhythm
