#include "platform/audio/mixer.hpp"

#include <algorithm>

namespace velmo::audio {

Mixer::Mixer(const SampleBank& bank, MixerConfig config)
    : bank_(bank),
      config_(config),
      mirror_(config.voices),
      commands_(config.commandCapacity),
      ended_(new std::atomic<SoundHandle>[config.voices]),
      outputRate_(config.outputRate),
      voices_(config.voices),
      fading_(config.voices),
      buses_(2 * kChannels * config.blockFrames),
      appliedRate_(config.outputRate),
      limiter_(config.outputRate) {}

Mixer::~Mixer() = default;

SoundHandle Mixer::play(std::string_view, int, bool) {
  return nextHandle_++;
}
void Mixer::stop(std::string_view) {}
void Mixer::stop(SoundHandle) {}
void Mixer::stopAll() {}
void Mixer::pauseAll() {}
void Mixer::resumeAll() {}
void Mixer::setRate(SoundHandle, double) {}
void Mixer::setSampleRate(std::string_view, double) {}
void Mixer::setGain(GainGroup, double, double) {}
bool Mixer::isPlaying(SoundHandle) const {
  return false;
}
void Mixer::endFrame() {}
void Mixer::mix(float* interleaved, std::size_t frames) noexcept {
  std::fill(interleaved, interleaved + frames * kChannels, 0.0f);
}
void Mixer::setOutputRate(double hz) {
  outputRate_.store(hz, std::memory_order_relaxed);
}
void Mixer::setOnsetObserver(OnsetObserver observer, void* context) {
  onsetContext_.store(context, std::memory_order_relaxed);
  onset_.store(observer, std::memory_order_release);
}
std::size_t Mixer::playingCount() const {
  return 0;
}

}  // namespace velmo::audio
