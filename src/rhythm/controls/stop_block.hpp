#pragma once
// The rhythm stop block: the whole rhythm section back to rest. The stop button runs it with its own
// three steps (the interstitial, the lamp fade, its resting picture); the for-you, theme and
// video-tutor buttons run it without them, by creating one `ritim_durdur` (kind by name), whose
// creation step runs the block and removes itself.

#include "platform/core/kind.hpp"
#include "platform/core/world.hpp"

namespace velmo::rhythm {

enum class StopCaller { StopButton, Panel };

void runRhythmStopBlock(core::World& world, StopCaller caller);

inline constexpr const char* kStopBlockKind = "ritim_durdur";
void registerStopBlock(core::KindRegistry& kinds);

}  // namespace velmo::rhythm
