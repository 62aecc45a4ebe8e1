#pragma once
// The guided tour and the intro pages on the keyboard screens. The tour stands on `room261` after the
// background, which loads the theme its first bubble saves; the intro pages on both keyboard screens,
// under the intro button of the rhythm band's plan.

#include <string_view>

#include "platform/core/screen.hpp"

namespace velmo::screens {

void layOutKeyboardTour(core::ScreenRegistry& screens, std::string_view screen);
void layOutIntroPages(core::ScreenRegistry& screens, std::string_view screen);

}  // namespace velmo::screens
