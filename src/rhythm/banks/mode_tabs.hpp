#pragma once
// The three mode tabs over the bank switches: tab A `o_aaa` offers banks A to E, tab B `o_bbb` the
// classic banks 6 to 8 with the variation buttons, tab C `o_ccc` nothing (it shows a notice for 50
// frames). A press on A or B swaps the switch positions to the tab's forms and moves the bank lamp;
// while a finger rests on A or B, every frame resets the rhythm section for the tab. Beside each tab
// its lamp `o_ak1` .. `o_ak3`; the mode label `o_ritt2` names the tab. None is in the main-screen set.

#include "platform/core/kind.hpp"

namespace velmo::rhythm::banks {

inline constexpr int kTabCNoticeFrames = 50;

void registerModeTabs(core::KindRegistry& kinds);

}  // namespace velmo::rhythm::banks
