#pragma once
// The accent flashes:
//   atak_isik  fades in over 12 frames, out from frame 20, and removes itself at frame 26
//   Atakim2    the accent mark of set 3: fades in the same way and stays (its creation arms only the
//              fade-in timers; it answers the fade-out ones too); shows `bolsuk` while the set is 10
//   atakim     the repeating kinds' flash, no behaviour of its own

#include "platform/core/kind.hpp"

namespace velmo::rhythm {

inline constexpr const char* kAccentFlashKind = "atakim";
inline constexpr const char* kAccentMarkKind = "Atakim2";

void registerAccentFlashes(core::KindRegistry& kinds);

}  // namespace velmo::rhythm
