#include "platform/sdl/audio_device.hpp"

#include <SDL2/SDL.h>

#include "platform/audio/mixer.hpp"

namespace velmo::sdl {

namespace {
constexpr int kChannels = 2;
}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(audio::Mixer& mixer, const AudioDeviceOptions& options,
                                               std::string& error) {
  SDL_SetMainReady();  // main is the app's own, not SDL's
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<AudioDevice> device(new AudioDevice(mixer, options.observer));
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kChannels;
  wanted.samples = static_cast<Uint16>(options.bufferFrames);
  wanted.callback = &AudioDevice::fill;
  wanted.userdata = device.get();
  SDL_AudioSpec granted{};
  // Format and channels stay ours (SDL converts if it must); the rate and the buffer size the device
  // may choose, and the mixer follows the rate.
  device->id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &granted,
                                    SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device->id_ == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  device->sampleRate_ = granted.freq;
  device->bufferFrames_ = granted.samples;
  if (granted.freq != kSampleRate) mixer.setOutputRate(granted.freq);
  SDL_PauseAudioDevice(device->id_, 0);
  return device;
}

AudioDevice::~AudioDevice() {
  if (id_ == 0) return;
  SDL_CloseAudioDevice(id_);  // waits for a callback that is running
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const char* AudioDevice::driver() const {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

void AudioDevice::fill(void* self, Uint8* stream, int bytes) {
  auto& device = *static_cast<AudioDevice*>(self);
  auto* out = reinterpret_cast<float*>(stream);
  std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(float) * kChannels);
  device.mixer_.mix(out, frames);
  if (device.observer_) device.observer_->mixed(out, frames);
}

}  // namespace velmo::sdl
