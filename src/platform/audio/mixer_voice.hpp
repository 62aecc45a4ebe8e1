#pragma once
// One voice as the audio thread sees it, and how it is rendered: 4-point Catmull-Rom interpolation
// at any rate, a loop that reads across its seam from the start, and a linear fade for cuts.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/audio/sample_bank.hpp"
#include "platform/audio/sound.hpp"

namespace velmo::audio {

struct MixerVoice {
  SoundHandle handle = kNoSound;  // kNoSound: the voice is free
  const SampleData* sample = nullptr;
  // Position and step in sample frames, fixed point with 32 fraction bits: the step adds exactly,
  // and the integer part indexes the PCM without a conversion.
  static constexpr int kFractionBits = 32;
  std::uint64_t position = 0;
  std::uint64_t step = 0;  // per output frame: rate * sample rate / output rate
  double rate = 1;         // the instance's rate
  bool loop = false;
  bool sounded = false;  // has rendered at least one frame
  bool held = false;     // playing when the last pause came: silent until the resume
  GainGroup group = GainGroup::Notes;
  float level = 1;  // the instance's own level (Sound::setLevel), under its fade
  float envelope = 1;
  float fadeStep = 0;  // > 0 while fading out; the voice ends when the envelope reaches 0

  void retune(double outputRate) {
    // Rates outside [0, 256] make no sense for playback; clamping keeps the fixed point in range.
    const double frames = std::clamp(rate * sample->sampleRate / outputRate, 0.0, 256.0);
    step = static_cast<std::uint64_t>(std::llround(std::ldexp(frames, kFractionBits)));
  }
  double framePosition() const { return std::ldexp(static_cast<double>(position), -kFractionBits); }
};

// Adds `frames` frames of the voice into the interleaved stereo `bus` and advances it. False once the
// voice has ended (played out, or faded to nothing); it then contributed only the frames it still had.
bool renderVoice(MixerVoice& voice, float* bus, std::size_t frames) noexcept;

}  // namespace velmo::audio
