#pragma once
// The display's decorations that a screen places: the two cover plates over the rhythm area, shown
// only while the device reports no network connection (asked every frame), the bank plate tinted by
// the colour theme; the black veil that fades in to half opacity; the plate that unfolds vertically
// while it fades in. None of them takes touches or belongs to the main-screen set.

#include "platform/core/kind.hpp"

namespace velmo::rhythm {

// The bank plate's tint by colour theme 0..7 (blue x 65536 + green x 256 + red); the themes 8..12 have
// none, and the plate keeps the tint it had.
inline constexpr int kBankPlateTints[] = {255, 255, 65280, 12632256, 4235519, 16776960, 12632256, 65535};

// The tint for a theme, or -1 where the plate keeps its own.
int bankPlateTint(double renk);

namespace names {
inline constexpr const char* kBankPlate = "o_riti_ust_bank";
inline constexpr const char* kTopCover = "o_riti_ve_so_ust_kara";
inline constexpr const char* kBlackVeil = "o_kara_saydam_acilan";
inline constexpr const char* kUnfoldingPlate = "o_ppm";
}  // namespace names

void registerCoverPlates(core::KindRegistry& kinds);

}  // namespace velmo::rhythm
