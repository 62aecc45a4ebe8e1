#pragma once
// The tempo plus `art_` and minus `eksi` buttons: held, each frame they turn the touch area and the
// knob 5 degrees (plus clockwise, minus counterclockwise), move the tempo step by 2 without bound and
// put one tempo flash `o_arti_efekt` on themselves. Each sets the step to 0 at its creation.

#include "platform/core/kind.hpp"

namespace velmo::rhythm {

inline constexpr const char* kTempoFlashKind = "o_arti_efekt";

void registerTempoButtons(core::KindRegistry& kinds);

}  // namespace velmo::rhythm
