#include "platform/audio/mixer_voice.hpp"

namespace velmo::audio {

bool renderVoice(MixerVoice&, float*, std::size_t) noexcept {
  return false;
}

}  // namespace velmo::audio
