#pragma once
// The pieces of a rhythm-section reset that the bank switches and the mode tabs share: the display at
// rest, the bank lamp moved, the indicator's letter, the interstitial, and which players they idle.

#include "platform/core/world.hpp"
#include "rhythm/controls/idling.hpp"

namespace velmo::rhythm::banks {

// The style display shows its resting picture; the beat light and the disc stand still.
void restDisplay(core::World& world);
// Every bank lamp goes, then one is made at (x, y): the old lamp is gone before the new one exists.
void moveBankLamp(core::World& world, double x, double y);
// The indicator shows the letter of switch position 1..5 (`Ba` .. `Be`).
void showBankLetter(core::World& world, int position);

// The players a switch press of bank 1..8 idles: the other banks of its tab.
IdleRule switchIdles(int bank);
// Holding mode tab A: all 80 bank players; holding tab B: banks A to F.
extern const IdleRule kTabAHeldIdles;
extern const IdleRule kTabBHeldIdles;

}  // namespace velmo::rhythm::banks
