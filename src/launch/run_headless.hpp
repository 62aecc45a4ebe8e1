#pragma once
// The headless backend: the real app, no window and no audio device, driven frame by frame by a
// script, every observable event written to the log.

#include "launch/app_parts.hpp"
#include "launch/command_line.hpp"
#include "platform/services/settings.hpp"

namespace velmo::launch {

// The process exit code: 0, 3 when a script line failed, 2 when the script cannot be read or the log
// cannot be opened or written.
int runHeadless(const Options& options, AppParts& parts, services::Settings& settings);

}  // namespace velmo::launch
