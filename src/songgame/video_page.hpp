#pragma once
// The video page `oda_videolar`: ten link buttons that fade in, and the back button
// `video_geri_tuss` that slides in from the right and leads to the keyboard screen.

#include <span>

#include "platform/core/kind.hpp"

namespace velmo::songgame {

struct VideoButtonRow {
  const char* kind;
  const char* picture;
  const char* link;
  double frameSpeed;  // picture frames a frame
};
std::span<const VideoButtonRow> videoButtons();

// The back button slides this far in, at 15 px a frame.
inline constexpr double kVideoBackSlide = 300;

void registerVideoPageKinds(core::KindRegistry& kinds);

}  // namespace velmo::songgame
