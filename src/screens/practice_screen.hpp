#pragma once
// The letter-key practice keyboard `harf_klavyesi` (`--screen harf_klavyesi`): a screen of its own,
// since the keyboard screens hold the menu's key handler, which restarts on R, the practice keyboard's fa'.

#include "platform/core/screen.hpp"

namespace velmo::screens {

inline constexpr const char* kPracticeScreen = "harf_klavyesi";

void layOutPracticeScreen(core::ScreenRegistry& screens);

}  // namespace velmo::screens
