#pragma once
// The song-game tutorial's three screens: the five pages of `egitim_odasi` with their finger and
// caption, the practice of `egitim_odasi_2` (a demo note that halts by a blinking tap prompt, then a
// practice note and the end marker falling to the hit line `vurkac`), and the completion badge of
// `tamamlandi_totorial` that returns to the hub.

#include "platform/core/kind.hpp"

namespace velmo::songgame {

// The demo note falls this far at 2 px a frame before it halts by the prompt.
inline constexpr double kDemoDrop = 320;
inline constexpr int kPromptDue = 160;   // frames until the prompt and the finger show
inline constexpr int kPracticeEnd = 50;  // frames from the tap until the demo note and prompt go

void registerTutorialKinds(core::KindRegistry& kinds);

}  // namespace velmo::songgame
