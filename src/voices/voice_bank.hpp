#pragma once
// The voice bank panel: five bank switches over ten places of slots, the bank strip and its overlay,
// the bank letter plate and the two lights. Nothing creates them; the keyboard screens' layout places
// them, bank A open.

#include "platform/core/kind.hpp"

namespace velmo::voices {

void registerVoiceBank(core::KindRegistry& kinds);

}  // namespace velmo::voices
