/*
 * Adds each sound into one zeroed loop buffer, at a write position that wraps at its end.
 */
#include "support/loop_mix.hpp"

namespace velmo::bake {

AudioBuffer mixLoop(std::size_t loopFrames, int channels, std::span<const PlacedSound> sounds) {
  AudioBuffer loop;
  loop.channels = channels;
  loop.resize(loopFrames);
  if (loopFrames == 0) return loop;
  for (const auto& placed : sounds) {
    const AudioBuffer& sound = *placed.sound;
    std::size_t at = placed.frame % loopFrames;
    for (std::size_t i = 0; i < sound.frames(); ++i) {
      for (int c = 0; c < channels; ++c)
        loop.at(at, c) += placed.gain * sound.at(i, sound.channels == 1 ? 0 : c % sound.channels);
      // A sound longer than the loop goes round again, adding to its own earlier frames.
      if (++at == loopFrames) at = 0;
    }
  }
  return loop;
}

}  // namespace velmo::bake
