#pragma once
// Second-order Butterworth filters run over a whole buffer, each channel on its own.

#include "support/audio_buffer.hpp"

namespace velmo::bake {

void lowPass(AudioBuffer& audio, double hz);
void highPass(AudioBuffer& audio, double hz);

}  // namespace velmo::bake
