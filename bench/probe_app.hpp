#pragma once
// The real app as the desktop runs it, for the probes: every kind, screen and catalogue, the sound
// bank with every catalogued sample, the mixer, the desktop services over a scratch data directory.
// The probes open the window and the audio device themselves.

#include <stdlib.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/asset_paths.hpp"
#include "app/context.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/audio/sample_bank.hpp"
#include "platform/audio/sample_loader.hpp"
#include "platform/audio/sound_catalogue.hpp"
#include "platform/core/world.hpp"
#include "platform/gfx/font_table.hpp"
#include "platform/services/desktop_services.hpp"
#include "platform/services/settings.hpp"
#include "screens/app_screens.hpp"

namespace velmo::bench {

// The window's renderer is the software one and the sound card SDL's dummy driver, unless the
// environment asks for others.
inline void useProbeDrivers() {
  ::setenv("SDL_RENDER_DRIVER", "software", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
}

inline std::string scratchDirectory() {
  char pattern[] = "/tmp/velmo-probe-XXXXXX";
  const char* made = ::mkdtemp(pattern);
  return made ? made : "/tmp";
}

struct ProbeApp {
  core::KindRegistry kinds;
  core::ScreenRegistry screens;
  gfx::PictureCatalogue pictures;
  gfx::FontTable fonts;
  app::Context context;
  audio::SampleBank bank;
  std::unique_ptr<audio::Mixer> mixer;
  services::Settings settings{scratchDirectory()};
  services::DesktopServices device;

  // False (after a message) when a catalogue cannot be read.
  bool assemble() {
    screens::registerKinds(kinds);
    screens::layOutScreens(screens);
    std::string error;
    if (!app::loadPictures(pictures, app::assetDirectory(), &error)) {
      std::fprintf(stderr, "probe: %s\n", error.c_str());
      return false;
    }
    fonts.loadFile(app::assetDirectory() + "/fonts.tsv");
    audio::SoundCatalogue catalogue;
    if (!catalogue.loadDirectory(app::assetDirectory() + "/sounds", &error) ||
        !audio::declareSamples(catalogue, bank)) {
      std::fprintf(stderr, "probe: the sound catalogues: %s\n", error.c_str());
      return false;
    }
    mixer = std::make_unique<audio::Mixer>(bank);
    return true;
  }

  // Loads every sample on the loader's thread and waits for it; the count that failed.
  std::size_t loadEverySound() {
    audio::SampleLoader loader(bank, app::bakedDirectory() + "/sounds", nullptr);
    loader.start();
    loader.wait();
    return loader.failed();
  }

  core::WorldParts parts(audio::Sound& sound) {
    return {kinds, screens, pictures, sound, device.bundle(&settings)};
  }
  std::string pictureDirectory() const { return app::bakedDirectory() + "/pictures"; }
};

}  // namespace velmo::bench
