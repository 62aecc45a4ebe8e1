#pragma once
// One voice as the audio thread sees it, and how it is rendered: 4-point Catmull-Rom interpolation
// at any rate, a loop that reads across its seam from the start, and a linear fade for cuts.

#include <cstddef>

#include "platform/audio/sample_bank.hpp"
#include "platform/audio/sound.hpp"

namespace velmo::audio {

struct MixerVoice {
  SoundHandle handle = kNoSound;  // kNoSound: the voice is free
  const SampleData* sample = nullptr;
  double position = 0;  // in sample frames
  double rate = 1;      // the instance's rate
  double step = 0;      // sample frames per output frame: rate * sample rate / output rate
  bool loop = false;
  bool sounded = false;  // has rendered at least one frame
  GainGroup group = GainGroup::Notes;
  float envelope = 1;
  float fadeStep = 0;  // > 0 while fading out; the voice ends when the envelope reaches 0

  void retune(double outputRate) { step = rate * sample->sampleRate / outputRate; }
};

// Adds `frames` frames of the voice into the interleaved stereo `bus` and advances it. False once the
// voice has ended (played out, or faded to nothing); it then contributed only the frames it still had.
bool renderVoice(MixerVoice& voice, float* bus, std::size_t frames) noexcept;

}  // namespace velmo::audio
