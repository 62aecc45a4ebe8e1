#pragma once
// The last steps every baked sound goes through: DC removed, level set, ends made click-free.

#include <cstddef>

#include "support/audio_buffer.hpp"

namespace velmo::bake {

// Loudness (support/audio_buffer.hpp) that notes are matched to; loops sit a little under.
constexpr double kNoteLoudnessDb = -20;
constexpr double kLoopLoudnessDb = -23;
constexpr double kPeakCeilingDb = -1.2;  // under -1 dBFS with room for 16-bit rounding

// A sound that plays once. Removes DC, cuts the tail where it has died away (never before `releaseFrame`),
// fades in over the first millisecond and out over the last stretch, then sets the loudness to
// `loudnessDb + gainDb`, lowered if needed so the peak stays under the ceiling.
void finishOneShot(AudioBuffer& audio, std::size_t releaseFrame, double loudnessDb, double gainDb);

// A loop: its last frame runs on into its first, so it is only offset and scaled, never faded.
void finishLoop(AudioBuffer& audio, double loudnessDb, double gainDb);

}  // namespace velmo::bake
