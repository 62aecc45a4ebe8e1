#pragma once
// The accent engine `ataklar_cal`: every frame it answers a press of the accent pad codes 161 (left)
// and 17 (right), from the screen or a hardware key, with a drum hit and what the accent set adds.
// A held pad is one tap. Its creation clears the accent set. `ritim_atak1` and `ritim_atak2` repeat
// the accent behaviour with flashes; no event creates them, they act only where a screen places them.

#include "platform/core/kind.hpp"

namespace velmo::rhythm {

void registerAccentEngine(core::KindRegistry& kinds);

}  // namespace velmo::rhythm
