#pragma once
// The keyboard screen's three display objects (see app/keyboard_displays.hpp), blank until a voice bank,
// rhythm bank or bank information control gives them a picture.

#include "platform/core/kind.hpp"

namespace velmo::shell {

void registerKeyboardDisplays(core::KindRegistry& kinds);

}  // namespace velmo::shell
