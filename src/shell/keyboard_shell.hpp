#pragma once
// The shell's part of the keyboard screens: the themed background and its decorations, the menu,
// the colour swatches, the language and vibration switches and the key handler. The same on
// `room261` and `room261_siyah`.

#include "platform/core/kind.hpp"

namespace velmo::shell {

void registerKeyboardShellKinds(core::KindRegistry& kinds);

}  // namespace velmo::shell
