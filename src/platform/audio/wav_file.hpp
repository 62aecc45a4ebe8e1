#pragma once
// Reads the baked sound files: RIFF WAVE, 16-bit PCM (24-bit PCM and 32-bit float are narrowed to 16
// bits), one or two channels. Our own few lines rather than a general audio library, so the app loads
// no codec it never reads.

#include <cstdint>
#include <string>
#include <vector>

namespace velmo::audio {

struct WavSound {
  std::vector<std::int16_t> pcm;  // frames * channels, interleaved
  int channels = 0;
  int sampleRate = 0;
};

// False with `why` set (the reason, without the path) when the file cannot be read or is not such a WAVE
// file. A data chunk longer than the file holds is read as far as the file goes.
bool readWav(const std::string& path, WavSound& out, std::string& why);

// True when a stereo sound's two channels are the same throughout; it is then made mono in place.
bool foldIdenticalChannels(WavSound& sound);

}  // namespace velmo::audio
