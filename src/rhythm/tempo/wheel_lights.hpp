#pragma once
// The wheel's lights:
//   o_teker_arka_efek    the back light: fades in (0.1 a frame) while pressed, out after a release on
//                        it or the finger leaving it (state in `global.arka_teker`)
//   o_teker_parla_efekt  the shine: turns 0.3 degrees a frame and fades in and out in turns, 150
//                        frames a phase at rest, 10 and faster while `global.hizlanti` is 1 (a
//                        rhythm runs); state in `global.arka_teker_ef`

#include "platform/core/kind.hpp"

namespace velmo::rhythm {

void registerWheelLights(core::KindRegistry& kinds);

}  // namespace velmo::rhythm
