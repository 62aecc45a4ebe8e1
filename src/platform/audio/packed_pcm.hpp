#pragma once
// 16-bit PCM kept losslessly compressed (FLAC) in memory: for the notes and the rhythm loops, which
// would otherwise hold most of the sound library's memory while only a few of them sound at a time.
// Unpacked again, it is the very same PCM.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace velmo::audio {

struct PackedPcm {
  std::vector<std::uint8_t> bytes;  // a FLAC stream
  std::size_t frames = 0;
  int channels = 1;
  double sampleRate = 48000;

  std::size_t unpackedBytes() const { return frames * static_cast<std::size_t>(channels) * 2; }
};

// Compresses `interleaved` (frames * channels values, 1 or 2 channels, a whole-number rate). False
// when the encoder refuses it.
bool packPcm(std::span<const std::int16_t> interleaved, int channels, double sampleRate, PackedPcm& out);
// The PCM again, into `out` (resized to frames * channels). False on a damaged stream.
bool unpackPcm(const PackedPcm& packed, std::vector<std::int16_t>& out);

}  // namespace velmo::audio
