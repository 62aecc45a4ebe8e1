#pragma once
// The tempo knob `tek_2`, its touch area `object23` and the tempo wheel `o_teker_renk`. The knob is a
// pointer turning about its origin; its collision shape is a bar reaching out from the origin in the
// knob's direction, so it overlaps the zone it points at. A finger held on the wheel turns the wheel
// and the knob towards it; one held on the touch area turns the knob. The wheel's picture follows the
// colour theme. 200 frames after its creation the knob makes the display's `o_kara_yuvarlak`.

#include "platform/core/kind.hpp"

namespace velmo::rhythm {

inline constexpr const char* kTouchAreaKind = "object23";
inline constexpr const char* kWheelKind = "o_teker_renk";
// The knob's angle at the screen's start: at the zone of step 0.
inline constexpr double kKnobStartAngle = 90;

void registerTempoKnob(core::KindRegistry& kinds);

}  // namespace velmo::rhythm
