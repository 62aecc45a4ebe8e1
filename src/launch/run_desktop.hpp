#pragma once
// The desktop backend: the window, the audio device and the desktop services, run at 60 frames a
// second, or driven by a script through the window's own event queue.

#include "launch/app_parts.hpp"
#include "launch/command_line.hpp"
#include "platform/services/settings.hpp"

namespace velmo::launch {

// The process exit code: 0; 1 without a window or with unreadable catalogues; 2 or 3 as headless for
// a script.
int runDesktop(const Options& options, AppParts& parts, services::Settings& settings);

}  // namespace velmo::launch
