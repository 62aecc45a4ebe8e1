#pragma once
// The tempo dial `o_tekerlek_1`: turned freely by a held finger; the mark its turned shape overlaps
// sets the dial value `global.ritim_hizim` (60..130). Its ring `o_halka` fades in while the dial is
// held and out after any release; the indicator `ritim_kod_test` shows the value by its size. Nothing
// reads the value: the dial sets no tempo and plays nothing.

#include <cstdint>

#include "platform/core/kind.hpp"

namespace velmo::rhythm {

struct DialMark {
  const char* kind;
  double value;
  std::uint8_t red, green, blue;  // the drawing colour the indicator sets
};

inline constexpr DialMark kDialMarks[] = {
    {"teke60", 60, 0, 128, 0},      {"teker70", 70, 0, 255, 0},   {"teker80", 80, 255, 255, 0},
    {"teker90", 90, 255, 160, 64},  {"teker100", 100, 255, 0, 0}, {"teker110", 110, 255, 0, 255},
    {"teker120", 120, 128, 0, 128}, {"teker130", 130, 128, 0, 0},
};

inline constexpr const char* kDialKind = "o_tekerlek_1";
inline constexpr const char* kDialIndicatorKind = "ritim_kod_test";
// The dial's angle at the screen's start: on the mark of its first value, 120.
inline constexpr double kDialStartAngle = 315;

// The drawing colour the indicator set last (blue x 65536 + green x 256 + red). Each object's drawing
// starts from white in this runtime, so it colours nothing else; it is kept for what may draw with it.
int dialDrawingColour(const core::Instance& indicator);

void registerTempoDial(core::KindRegistry& kinds);

}  // namespace velmo::rhythm
