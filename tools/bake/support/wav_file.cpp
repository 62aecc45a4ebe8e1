/*
 * Converts between float AudioBuffers and WAV files through libsndfile. Writing produces 16-bit
 * PCM under a temporary name and renames it once complete, while reading fills the buffer with
 * floats and reports the file's own rate without resampling.
 */
#include "support/wav_file.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace velmo::bake {

bool writeWav(const std::string& path, const AudioBuffer& audio, std::string* error) {
  std::vector<std::int16_t> pcm(audio.samples.size());
  for (std::size_t i = 0; i < pcm.size(); ++i) {
    // Full scale is lopsided: -1.0 maps to -32768, but 1.0 would be 32768, one too many, and is
    // clamped to 32767.
    double scaled = std::clamp(static_cast<double>(audio.samples[i]) * 32768.0, -32768.0, 32767.0);
    pcm[i] = static_cast<std::int16_t>(std::lround(scaled));
  }
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = audio.channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  std::string temporary = path + ".part";
  SNDFILE* file = sf_open(temporary.c_str(), SFM_WRITE, &info);
  if (!file) {
    if (error) *error = temporary + ": " + sf_strerror(nullptr);
    return false;
  }
  auto frames = static_cast<sf_count_t>(audio.frames());
  sf_count_t written = sf_writef_short(file, pcm.data(), frames);
  sf_close(file);
  // The rename is tried after a full write and the close, so a short write never replaces an
  // existing file.
  if (written != frames || std::rename(temporary.c_str(), path.c_str()) != 0) {
    if (error) *error = path + ": write failed";
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

bool readWav(const std::string& path, AudioBuffer& audio, int* sampleRate, std::string* error) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    if (error) *error = path + ": " + sf_strerror(nullptr);
    return false;
  }
  audio.channels = info.channels;
  audio.resize(static_cast<std::size_t>(info.frames));
  // One float per channel per frame, so the buffer needs its channel count and size first.
  sf_count_t got = sf_readf_float(file, audio.samples.data(), info.frames);
  sf_close(file);
  if (sampleRate) *sampleRate = info.samplerate;
  if (got != info.frames) {
    if (error) *error = path + ": short read";
    return false;
  }
  return true;
}

}  // namespace velmo::bake
