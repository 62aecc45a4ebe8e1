#pragma once
// Every object kind of the playable keyboard: the four layouts, the key flashes, the three white-key
// note players, and black-key mode with its player and chooser.

#include "platform/core/kind.hpp"

namespace velmo::keyboard {

void registerKeyboardKinds(core::KindRegistry& kinds);

}  // namespace velmo::keyboard
