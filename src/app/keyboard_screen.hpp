#pragma once
// The keyboard screen `room261`: what stands on it, in creation order. Every subsystem that places
// objects on the keyboard screen adds them here, so the screen reads as one list.

#include "platform/core/screen.hpp"

namespace velmo::app {

inline constexpr const char* kKeyboardScreen = "room261";

void layOutKeyboardScreen(core::ScreenRegistry& screens);

}  // namespace velmo::app
