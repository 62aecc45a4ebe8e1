// One frame of the largest song room (Al yazmalim, 200 notes) while a combo window is open, headless,
// with the app's own kinds, screens and pictures: notes falling and meeting the hit line, targets,
// sparkles, the combo dots streaming. Reports the cost of one frame of our code.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/asset_paths.hpp"
#include "app/context.hpp"
#include "platform/core/world.hpp"
#include "platform/headless/event_log.hpp"
#include "platform/headless/headless_services.hpp"
#include "platform/headless/recording_sound.hpp"
#include "platform/services/settings.hpp"
#include "screens/app_screens.hpp"

namespace {

using namespace velmo;

constexpr const char* kRoom = "ders10_alyazmalim";

// Starts the room and runs it until a window is open and a note target stands on the hit line.
void enterWindow(core::World& world, const app::Globals& g) {
  world.gotoScreen(kRoom);
  world.frame();
  core::Instance* start = world.first("baslat_dersi");
  world.pointers().down(0, start->x, start->y);
  world.frame();
  world.pointers().up(0);
  while (!(g.combox == 1 && world.exists("o_mavilendim")) && world.screen() == kRoom) world.frame();
}

void SongRoomFrameInAComboWindow(benchmark::State& state) {
  core::KindRegistry kinds;
  core::ScreenRegistry screens;
  screens::registerKinds(kinds);
  screens::layOutScreens(screens);
  gfx::PictureCatalogue pictures;
  std::string error;
  if (!app::loadPictures(pictures, app::assetDirectory(), &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto dir = std::filesystem::temp_directory_path() / "velmo-song-bench";
  std::filesystem::create_directories(dir);
  services::Settings settings(dir.string());
  headless::EventLog log;
  headless::RecordingSound sound(log);
  headless::HeadlessServices services(log);
  app::Context context;
  core::World world({kinds, screens, pictures, sound, services.bundle(&settings)});
  world.setUserData(&context);
  world.start(kRoom);
  enterWindow(world, context.globals);
  std::size_t instances = world.instanceCount();
  for (auto _ : state) {
    world.frame();
    if (context.globals.combox != 1 || world.screen() != kRoom) {
      state.PauseTiming();
      enterWindow(world, context.globals);
      state.ResumeTiming();
    }
  }
  state.counters["instances"] = static_cast<double>(instances);
  std::filesystem::remove_all(dir);
}

BENCHMARK(SongRoomFrameInAComboWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
