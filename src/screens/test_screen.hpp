#pragma once
// A small screen of the runtime's own, for trying the frame loop, input, sound calls and settings
// without any of the app's screens: `velmo --screen test_room`. It also shows a keyboard to press.

#include "platform/core/kind.hpp"
#include "platform/core/screen.hpp"

namespace velmo::screens {

inline constexpr const char* kTestScreen = "test_room";

void registerTestScreenKinds(core::KindRegistry& kinds);
void layOutTestScreen(core::ScreenRegistry& screens);

}  // namespace velmo::screens
