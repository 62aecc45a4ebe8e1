#pragma once
// `o_ekran_ses`: the voice picture display of the keyboard screens. It has no behaviour of its own and
// shows the picture a voice control last gave it; from the screen's start, that of the starting voice.

#include "platform/core/kind.hpp"

namespace velmo::voices {

inline constexpr const char* kVoiceDisplay = "o_ekran_ses";

void registerVoiceDisplay(core::KindRegistry& kinds);

}  // namespace velmo::voices
