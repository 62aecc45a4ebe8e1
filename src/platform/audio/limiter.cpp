#include "platform/audio/limiter.hpp"

namespace velmo::audio {

Limiter::Limiter(double sampleRate) {
  setSampleRate(sampleRate);
}
void Limiter::setSampleRate(double) {}
void Limiter::process(float*, std::size_t) noexcept {}
float softClip(float x) noexcept {
  return x;
}

}  // namespace velmo::audio
