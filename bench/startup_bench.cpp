// From nothing to the first frame on screen: SDL's video, the window and its renderer, the app's
// kinds, screens and catalogues, the test screen started, its pictures loaded and its first frame
// drawn and presented. Needs a display (run under Xvfb or a desktop).

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include "app/asset_paths.hpp"
#include "app/context.hpp"
#include "platform/audio/silent_sound.hpp"
#include "platform/sdl/draw_list_replay.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "screens/app_screens.hpp"
#include "screens/test_screen.hpp"

namespace {

using namespace velmo;

void WindowToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    sdl::VideoSession video;
    if (!video.ok()) {
      state.SkipWithError(video.error().c_str());
      return;
    }
    std::string error;
    auto window = sdl::Window::open(false, error);
    if (!window) {
      state.SkipWithError(error.c_str());
      return;
    }
    core::KindRegistry kinds;
    core::ScreenRegistry screens;
    gfx::PictureCatalogue pictures;
    gfx::FontTable fonts;
    screens::registerKinds(kinds);
    screens::layOutScreens(screens);
    app::loadPictures(pictures, app::assetDirectory(), nullptr);
    fonts.loadFile(app::assetDirectory() + "/fonts.tsv");
    audio::SilentSound sound;
    app::Context context;
    core::World world({kinds, screens, pictures, sound, {}});
    world.setUserData(&context);
    world.start(screens::kTestScreen);
    sdl::DrawResources resources(window->renderer(), pictures, app::bakedDirectory() + "/pictures", fonts,
                                 [](const std::string&) {});
    sdl::LayerPainter painter(window->renderer(), window->pixelViewport());
    painter.begin(sdl::kLayerBackground);
    sdl::replayDrawList(painter, world.drawList(), resources);
    painter.end();
    SDL_RenderPresent(window->renderer());
  }
}
BENCHMARK(WindowToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
