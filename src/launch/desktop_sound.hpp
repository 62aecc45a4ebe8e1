#pragma once
// The desktop's sound: every catalogued sample declared in the bank and loaded from the baked files on
// a thread of its own once the window shows its first frame, the mixer pulled by the audio device.
// Without a device the app runs silent.

#include <memory>
#include <optional>

#include "launch/command_line.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/audio/sample_bank.hpp"
#include "platform/audio/sample_loader.hpp"
#include "platform/audio/silent_sound.hpp"
#include "platform/sdl/audio_device.hpp"

namespace velmo::launch {

class DesktopSound {
 public:
  // False (after a message) when the catalogues cannot be read; no device is not a failure.
  bool open(const Options& options);
  // Starts loading the sounds on the loader's thread (once); called when the first frame is shown,
  // so that reading them does not hold the window back.
  void startLoading();

  audio::Sound& sound() { return device_ ? static_cast<audio::Sound&>(mixer_) : silent_; }
  // Null while silent: nothing to wait for.
  const audio::SampleLoader* loader() const { return loader_ ? &*loader_ : nullptr; }

 private:
  audio::SampleBank bank_;
  audio::Mixer mixer_{bank_};
  audio::SilentSound silent_;
  std::unique_ptr<sdl::AudioDevice> device_;  // closed before the mixer goes
  std::optional<audio::SampleLoader> loader_;
};

}  // namespace velmo::launch
