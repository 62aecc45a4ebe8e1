#pragma once
// What the frame thread tells the audio thread. Plain data, copied through the command queue.

#include <cstdint>

#include "platform/audio/sample_bank.hpp"
#include "platform/audio/sound.hpp"

namespace velmo::audio {

struct MixerCommand {
  enum class Kind : std::uint8_t { Start, Stop, SetRate, SetLevel, StopAll, PauseAll, ResumeAll, SetGain };
  Kind kind = Kind::Stop;
  bool loop = false;
  GainGroup group = GainGroup::Notes;
  std::uint32_t slot = 0;  // the voice the frame thread chose
  SoundHandle handle = kNoSound;
  const SampleData* sample = nullptr;
  double value = 0;    // rate, level, or the gain to ramp to
  double seconds = 0;  // the gain ramp's length
};

}  // namespace velmo::audio
