#pragma once
// A cheap fingerprint of what a frame's draw list paints: equal pictures give equal signatures, and a
// change to any command that paints (a picture's frame, a moved text, one more rectangle) changes it
// but for a 64-bit hash collision. Pictures that paint nothing (wholly outside the layer, or fully
// transparent) are left out, so a decoration drifting on far past the edge does not count as change.
// The window repaints only when it changes, so a screen at rest costs next to nothing.

#include <cstdint>

#include "platform/gfx/draw_list.hpp"
#include "platform/gfx/picture_catalogue.hpp"

namespace velmo::sdl {

std::uint64_t drawListSignature(const gfx::DrawList& list, const gfx::PictureCatalogue& pictures);

// One command's own fingerprint: the same command gives the same value wherever it stands.
std::uint64_t commandSignature(const gfx::DrawCommand& command);

// True for a picture that cannot put a pixel on the layer (see above); texts and rectangles are
// always taken to paint.
bool paintsNothing(const gfx::DrawCommand& command, const gfx::PictureCatalogue& pictures);

}  // namespace velmo::sdl
