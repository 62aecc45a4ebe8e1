#pragma once
// The wheel's info banners: one placed banner slides in from the right at 105 px a frame, rests from
// frame 7, slides out left at frame 100, and once wholly off the screen goes back to its start as a
// banner kind drawn at random (`o_teker4` twice as likely). `o_teker_bilgi` shows the hand pointer
// `o_tker_eli` while it rests. The kinds `o_teker3` .. `o_teker8` move as `o_teker_bilgi2` does, so
// the carousel goes on whichever kind the draw falls on.

#include "platform/core/kind.hpp"

namespace velmo::rhythm {

inline constexpr const char* kHandPointerKind = "o_tker_eli";

void registerWheelBanners(core::KindRegistry& kinds);

}  // namespace velmo::rhythm
