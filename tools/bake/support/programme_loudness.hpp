#pragma once
// Loudness and peak as a listener's meter reads them: ITU-R BS.1770 integrated loudness (K-weighted, gated)
// and the true peak between the samples (4x oversampled). A mono buffer is measured as the mixer plays it,
// on both channels. A loop (`wrapped`) is measured as it repeats: its end runs on into its start.

#include <vector>

#include "support/audio_buffer.hpp"

namespace velmo::bake {

// Integrated loudness in LUFS (-inf for silence).
double integratedLufs(const AudioBuffer& audio, bool wrapped);

// The loudest momentary loudness (a 400 ms block) of a one-shot, in LUFS (-inf for silence).
double maxMomentaryLufs(const AudioBuffer& audio);

// The largest magnitude around each frame: the frame itself and the three points a 4x interpolation puts
// between it and the next, the loudest channel's.
std::vector<float> truePeakEnvelope(const AudioBuffer& audio, bool wrapped);

// The largest of truePeakEnvelope, in dBTP (-inf for silence).
double truePeakDb(const AudioBuffer& audio, bool wrapped);

}  // namespace velmo::bake
