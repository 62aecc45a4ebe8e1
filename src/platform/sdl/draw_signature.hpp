#pragma once
// A cheap fingerprint of a frame's draw list: equal lists give equal signatures, and a change to any
// command (a picture's frame, a moved text, one more rectangle) changes it but for a 64-bit hash
// collision. The window repaints only when it changes, so a screen at rest costs next to nothing.

#include <cstdint>

#include "platform/gfx/draw_list.hpp"

namespace velmo::sdl {

std::uint64_t drawListSignature(const gfx::DrawList& list);

}  // namespace velmo::sdl
