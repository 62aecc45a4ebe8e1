#pragma once
// Every object kind of the playable keyboard: the four layouts, the key flashes and the
// three white-key note players.

#include "platform/core/kind.hpp"

namespace velmo::keyboard {

void registerKeyboardKinds(core::KindRegistry& kinds);

}  // namespace velmo::keyboard
