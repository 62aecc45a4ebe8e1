#pragma once
// The task screen `gorev_ekrani`: the logo with its illustration, the start and help buttons, the
// what-is-it button and the task info panel it shows. No road leads there yet but `--screen`.

#include "platform/core/screen.hpp"

namespace velmo::screens {

inline constexpr const char* kTaskScreen = "gorev_ekrani";

void layOutTaskScreen(core::ScreenRegistry& screens);

}  // namespace velmo::screens
