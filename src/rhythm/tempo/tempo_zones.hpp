#pragma once
// The nine invisible tempo zones around the tempo knob. A zone that the knob's turned shape overlaps
// (in the overlap phase) or that a finger holds (in the touch phase) writes its step to `global.drv`
// and gives the tempo figure its face. The projectile `buu`, which nothing creates, writes the steps
// of the zones -3..3 but 0 as it crosses them.

#include "platform/core/kind.hpp"

namespace velmo::rhythm {

struct TempoZone {
  const char* kind;
  double step;
  const char* face;
  bool answersProjectile;
};

// In the order of their steps, which rise clockwise round the knob.
inline constexpr TempoZone kTempoZones[] = {
    {"aa6", -3, "seksen", true},   {"aa5", -2, "doksan", true}, {"aa4", -1, "yuz10", true},
    {"aa7duz", 0, "yuz20", false}, {"aa1", 1, "yuz30", true},   {"aa2", 2, "yuz30", true},
    {"aa3", 3, "yuz40", true},     {"ab3", 4, "yuz40", false},  {"ab4", 5, "yuz50", false},
};

inline constexpr const char* kKnobKind = "tek_2";

void registerTempoZones(core::KindRegistry& kinds);

}  // namespace velmo::rhythm
