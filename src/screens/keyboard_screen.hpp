#pragma once
// The keyboard screen `room261`, its black-key twin `room261_siyah` and the chooser between them: what
// stands on each, in creation order, one placement table per band of the screen.

#include <span>

#include "platform/core/screen.hpp"
#include "screens/placement.hpp"

namespace velmo::screens {

inline constexpr const char* kKeyboardScreen = "room261";
inline constexpr const char* kBlackKeyScreen = "room261_siyah";
inline constexpr const char* kChooserScreen = "bemol_diyez_ac_kapa";

void layOutKeyboardScreens(core::ScreenRegistry& screens);
// The rhythm band of both keyboard screens, placed rows and reserved ones.
std::span<const Slot> rhythmBandPlan();
// The voice bank's strip, ten places and letter plate, in the swatch tray's row.
std::span<const Slot> voiceBankPlan();

}  // namespace velmo::screens
