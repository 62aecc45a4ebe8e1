#pragma once
// The update-news screen and the help screen it leads to.

#include "platform/core/screen.hpp"

namespace velmo::screens {

void layOutUpdateScreens(core::ScreenRegistry& screens);

}  // namespace velmo::screens
