#pragma once
// The desktop backend: opens the window and runs the started world at 60 frames a second until the
// app ends, the window is closed or the frame budget is spent.

#include <cstdint>

#include "platform/core/world.hpp"
#include "platform/sdl/desktop_hooks.hpp"

namespace velmo::sdl {

struct DesktopOptions {
  bool fullscreen = false;
  std::int64_t maxFrames = -1;  // when >= 0, stop after this many frames
};

// `world.start()` has been called. Returns the process exit code: 0, or 1 when no window can be
// opened (after one line on stderr).
int runDesktop(core::World& world, DesktopHooks hooks, const DesktopOptions& options);

}  // namespace velmo::sdl
