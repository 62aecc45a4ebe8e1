#pragma once
// Sample-exact mixing of a rhythm loop: every sound starts on its frame, and whatever rings past the loop's
// end is folded back onto its start, so the loop played end to end equals the pattern played on and on.

#include <cstddef>
#include <span>

#include "support/audio_buffer.hpp"

namespace velmo::bake {

struct PlacedSound {
  std::size_t frame = 0;  // from the loop's start
  const AudioBuffer* sound = nullptr;
  float gain = 1;
};

// `channels` wide; a mono sound goes equally to every channel.
AudioBuffer mixLoop(std::size_t loopFrames, int channels, std::span<const PlacedSound> sounds);

}  // namespace velmo::bake
