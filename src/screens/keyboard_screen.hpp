#pragma once
// The keyboard screen `room261`, its black-key twin `room261_siyah` and the chooser between them: what
// stands on each, in creation order, one placement table per band of the screen.

#include "platform/core/screen.hpp"

namespace velmo::screens {

inline constexpr const char* kKeyboardScreen = "room261";
inline constexpr const char* kBlackKeyScreen = "room261_siyah";
inline constexpr const char* kChooserScreen = "bemol_diyez_ac_kapa";

void layOutKeyboardScreens(core::ScreenRegistry& screens);

}  // namespace velmo::screens
