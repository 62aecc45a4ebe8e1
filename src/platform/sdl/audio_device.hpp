#pragma once
// The desktop's audio output: an SDL audio device whose callback pulls every buffer from the mixer,
// 48 kHz float stereo. SDL's audio subsystem is initialised here and shut down with the device.

#include <SDL2/SDL_audio.h>

#include <cstddef>
#include <memory>
#include <string>

namespace velmo::audio {
class Mixer;
}

namespace velmo::sdl {

// Sees each buffer on the audio thread right after the mixer filled it, before SDL takes it. Runs
// under the audio thread's rules: no allocation, lock or logging.
class MixObserver {
 public:
  virtual void mixed(const float* interleaved, std::size_t frames) noexcept = 0;

 protected:
  ~MixObserver() = default;
};

struct AudioDeviceOptions {
  int bufferFrames = 256;
  MixObserver* observer = nullptr;
};

class AudioDevice {
 public:
  static constexpr int kSampleRate = 48000;

  // Opens the system's default output and starts pulling from `mixer`, which must outlive the device.
  // When the device runs at another rate the mixer is told before the first buffer. Null with SDL's
  // reason in `error` when there is no usable device.
  static std::unique_ptr<AudioDevice> open(audio::Mixer& mixer, const AudioDeviceOptions& options,
                                           std::string& error);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // What the device granted, which may differ from what was asked.
  int sampleRate() const { return sampleRate_; }
  int bufferFrames() const { return bufferFrames_; }
  const char* driver() const;

 private:
  AudioDevice(audio::Mixer& mixer, MixObserver* observer) : mixer_(mixer), observer_(observer) {}
  static void fill(void* self, Uint8* stream, int bytes);

  audio::Mixer& mixer_;
  MixObserver* observer_;
  SDL_AudioDeviceID id_ = 0;
  int sampleRate_ = kSampleRate;
  int bufferFrames_ = 0;
  bool prioritySet_ = false;  // the audio thread's
};

}  // namespace velmo::sdl
