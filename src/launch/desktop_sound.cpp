/*
 * Reads the sound catalogue, declares its samples in the bank and then connects the mixer to an
 * audio device. The loader is made only once a device is open, so in a silent run it stays empty
 * and startLoading does nothing. Call open before startLoading or sound, because both go by what
 * it found.
 */
#include "launch/desktop_sound.hpp"

#include <cstdio>
#include <string>

#include "app/asset_paths.hpp"
#include "platform/audio/sound_catalogue.hpp"

namespace velmo::launch {

bool DesktopSound::open(const Options& options) {
  audio::SoundCatalogue catalogue;
  std::string error;
  if (!catalogue.loadDirectory(app::assetDirectory() + "/sounds", &error)) {
    std::fprintf(stderr, "velmo: %s\n", error.c_str());
    return false;
  }
  if (!audio::declareSamples(catalogue, bank_)) {
    std::fprintf(stderr, "velmo: more than %zu sounds are catalogued\n", bank_.capacity());
    return false;
  }
  // The name is a string_view, which need not end in a null character, so its length is printed
  // with it.
  mixer_.setReporter([](std::string_view name, audio::SampleProblem problem) {
    // A catalogued sample that did not load was already reported by the loader.
    if (problem == audio::SampleProblem::Unknown)
      std::fprintf(stderr, "velmo: no sound %.*s in the catalogues\n", static_cast<int>(name.size()),
                   name.data());
  });
  device_ = sdl::AudioDevice::open(mixer_, {options.audioBufferFrames, nullptr}, error);
  if (!device_) {
    std::fprintf(stderr, "velmo: no audio device (%s): running silent\n", error.c_str());
    return true;
  }
  loader_.emplace(bank_, app::bakedDirectory() + "/sounds",
                  [](std::string_view name, const std::string& why) {
                    std::fprintf(stderr, "velmo: sound %.*s: %s\n", static_cast<int>(name.size()),
                                 name.data(), why.c_str());
                  });
  return true;
}

void DesktopSound::startLoading() {
  if (loader_) loader_->start();
}

}  // namespace velmo::launch
