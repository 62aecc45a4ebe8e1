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
// fades in over the first millisecond (or `fadeInFrames`) and out over the last 60 ms, then sets the loudness
// to `loudnessDb + gainDb`, with a look-ahead limiter holding the peaks under the ceiling. `fadeInFrames`
// longer than the millisecond softens a blown or bowed note's first transient.
void finishOneShot(AudioBuffer& audio, std::size_t releaseFrame, double loudnessDb, double gainDb,
                   std::size_t fadeInFrames = kSampleRate / 1000);

// Level, in dB under the loudest 20 ms, that a ring ends below (measured before the final fade).
constexpr double kRingEndDb = -56;
// How far a held note falls over its release: an exponential decay, 40 dB down two thirds of the way.
constexpr double kReleaseDepthDb = -60;

// A plucked or struck note that is never let go: from half its length on it is damped more and more (as a
// hand resting on the strings would), so that it ends in a natural decay below kRingEndDb wherever the
// instrument's own decay has not taken it there.
void dampRing(AudioBuffer& audio);

// A held note let go at `releaseFrame`: its level falls kReleaseDepthDb along an exponential over the
// `releaseFrames` that follow, and nothing is left after them.
void releaseAt(AudioBuffer& audio, std::size_t releaseFrame, std::size_t releaseFrames);

// A loop: its last frame runs on into its first, so it is only offset, matched by its integrated loudness,
// and limited with a gain that runs on across the seam (never faded).
void finishLoop(AudioBuffer& audio, double loudnessDb, double gainDb);

}  // namespace velmo::bake
