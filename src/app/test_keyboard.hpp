#pragma once
// A temporary keyboard for the runtime's test screen, to look at the baked key pictures in the real
// window and to press them: the twelve white keys of the keyboard screen's layout registered under
// their codes, and that layout's pictures at their places. It gives way to the real keyboard
// layouts once they exist; nothing else may come to depend on it.

#include "platform/core/kind.hpp"

namespace velmo::app {

inline constexpr const char* kTestKeyboard = "test_keyboard";

void registerTestKeyboard(core::KindRegistry& kinds);

}  // namespace velmo::app
