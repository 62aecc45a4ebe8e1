#pragma once
// The corner badge of the keyboard screen `o_kara_yuvarlak` (made by the tempo knob's pointer), with
// its logo `o_kara_logo` and the logo's shine `o_kara_isik`. Once its timer 0 has been armed the badge
// alternates: shown for 500 frames (with a new logo, which makes the shine), hidden for 1300. Its
// creation arms neither timer and nothing else does yet, so in the app it stays transparent.

#include "platform/core/kind.hpp"

namespace velmo::rhythm {

namespace names {
inline constexpr const char* kCornerBadge = "o_kara_yuvarlak";
inline constexpr const char* kBadgeLogo = "o_kara_logo";
inline constexpr const char* kLogoShine = "o_kara_isik";
}  // namespace names

inline constexpr int kBadgeShownFrames = 500;
inline constexpr int kBadgeHiddenFrames = 1300;

void registerCornerBadge(core::KindRegistry& kinds);

}  // namespace velmo::rhythm
