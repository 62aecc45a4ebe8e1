#include "platform/sdl/audio_device.hpp"

#include <SDL2/SDL.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>

#include "platform/audio/mixer.hpp"

namespace velmo::sdl {

namespace {
constexpr int kChannels = 2;

// SDL raises its audio thread's priority as far as the ordinary scheduler goes; under a heavy load
// that still leaves a wake-up waiting behind other work, and a buffer late. Where the system allows
// it (a user with a real-time allowance), the thread takes a modest real-time priority, above every
// ordinary thread and below the system's own. Elsewhere it stays as SDL made it.
constexpr int kRealTimePriority = 10;

void takeRealTimePriority() {
  sched_param param{};
  param.sched_priority = std::min(kRealTimePriority, sched_get_priority_max(SCHED_FIFO));
  pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
}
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
  // Once, on the audio thread itself (SDL names no other way to reach it): one system call, before
  // the first buffer is mixed.
  if (!device.prioritySet_) {
    device.prioritySet_ = true;
    takeRealTimePriority();
  }
  auto* out = reinterpret_cast<float*>(stream);
  std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(float) * kChannels);
  device.mixer_.mix(out, frames);
  if (device.observer_) device.observer_->mixed(out, frames);
}

}  // namespace velmo::sdl
