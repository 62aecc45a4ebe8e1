#pragma once
// The accent and effect pads, the rhythm display's showing objects, the tempo knob with its wheel,
// zones and buttons, and the tempo dial: registered in one call.

#include "platform/core/kind.hpp"

namespace velmo::rhythm {

void registerPadsTempoAndDisplay(core::KindRegistry& kinds);

}  // namespace velmo::rhythm
