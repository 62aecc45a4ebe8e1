#pragma once
// The right glow the tab-A bank switches give the glow strip `neonlar`, by colour theme: a picture
// and a blend colour for the themes 0..7; the themes 8..12 (and any other value) leave the strip as
// it is. Frame and animation speed are never touched.

#include "platform/core/world.hpp"

namespace velmo::rhythm::banks {

struct RightGlow {
  const char* picture;
  int blend;  // blue x 65536 + green x 256 + red
};

inline constexpr int kGlowWhite = 16777215;
inline constexpr int kGlowGreen = 65280;

inline constexpr RightGlow kRightGlows[] = {
    {"sag_neon", kGlowWhite},   // 0
    {"sag_neon", kGlowWhite},   // 1
    {"sag_neon", kGlowGreen},   // 2
    {"eski_sag", kGlowWhite},   // 3
    {"tahta_sag", kGlowWhite},  // 4
    {"oc_sag", kGlowWhite},     // 5
    {"gumus_sag", kGlowWhite},  // 6
    {"altin_sag", kGlowWhite},  // 7
};

// Null for a theme without a glow of its own.
const RightGlow* rightGlow(double renk);
void setRightGlowByTheme(core::World& world, double renk);

}  // namespace velmo::rhythm::banks
