#pragma once
// The rhythm display's showing objects, placed by the screen and never in the main-screen set:
//   o_ekran_ritims      the style picture slot: what the players and the resets give it; fades in,
//                       opens from zero height to full size in its first step
//   o_yuz20             the tempo figure: the face of the tempo step, every frame; fades in
//   o_ekran_isik        the glare, depth -10, and o_ekran2, the overlay, depth -20: fade in, then stay
//   o_ekran_update_yazi the update caption bank H's cover makes: opaque for 100 frames, fades out
//                       over 20, removes itself at 200

#include "platform/core/kind.hpp"

namespace velmo::rhythm {

inline constexpr const char* kUpdateCaptionKind = "o_ekran_update_yazi";
inline constexpr double kUpdateCaptionDepth = -30;  // its kind's default; each caption sits 500 before it

void registerRhythmDisplay(core::KindRegistry& kinds);

}  // namespace velmo::rhythm
