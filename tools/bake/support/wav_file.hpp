#pragma once
// Baked sounds on disk: 48 kHz, 16-bit PCM WAV.

#include <string>

#include "support/audio_buffer.hpp"

namespace velmo::bake {

// Writes through a temporary file and a rename, so a crash never leaves half a sample that looks baked.
// Samples are rounded to 16 bits here (not by the library) so the bytes depend on nothing but the audio.
bool writeWav(const std::string& path, const AudioBuffer& audio, std::string* error);

bool readWav(const std::string& path, AudioBuffer& audio, int* sampleRate, std::string* error);

}  // namespace velmo::bake
