// One frame's draw of a busy screen: 300 pictures (some turned, mirrored, faded or tinted) and 100
// texts, painted into a 1600 x 960 target by the software renderer and by the accelerated one (the
// latter needs a display: run under Xvfb or a desktop). Time and CPU time are per frame.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/asset_paths.hpp"
#include "platform/sdl/draw_list_replay.hpp"

namespace {

using namespace velmo;

constexpr int kPictures = 300, kTexts = 100, kKinds = 20;
constexpr int kWindowW = 1600, kWindowH = 960;

// Twenty baked pictures in a temporary directory, and one frame's list that uses them.
struct Scene {
  Scene() {
    dir =
        (std::filesystem::temp_directory_path() / ("velmo-draw-bench-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dir);
    for (int k = 0; k < kKinds; ++k) {
      int w = 30 + 5 * k, h = 40 + 6 * k, frames = 1 + k % 3;
      std::string name = "p" + std::to_string(k);
      pictures.add({name, static_cast<double>(w), static_cast<double>(h), w / 2.0, h / 2.0, frames});
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2 * w * frames, 2 * h, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, static_cast<Uint8>(40 + 10 * k), 200, 180, 230));
      IMG_SavePNG(s, (dir + "/" + name + ".png").c_str());
      SDL_FreeSurface(s);
    }
    fonts.loadFile(app::assetDirectory() + "/fonts.tsv");
    const char* fontNames[] = {"kalin_font", "enince_font", "pad_font", "senin_inin_font_orta"};
    for (int i = 0; i < kPictures; ++i) {
      gfx::SpriteCommand s;
      s.picture = i % kKinds;
      s.frame = i;
      s.x = (i * 37) % 800;
      s.y = (i * 53) % 480;
      if (i % 5 == 0) s.angle = i % 360;
      if (i % 7 == 0) s.xscale = -1;
      if (i % 3 == 0) s.alpha = 0.6;
      if (i % 4 == 0) s.blend = 0x80FFC0;
      list.push(i % 2 ? gfx::Layer::World : gfx::Layer::Overlay, s);
    }
    for (int i = 0; i < kTexts; ++i) {
      gfx::TextCommand t;
      t.font = fontNames[i % 4];
      t.text = "Ritim " + std::to_string(i) + " Çiftetelli";
      t.x = (i * 71) % 800;
      t.y = (i * 29) % 480;
      t.halign = static_cast<gfx::HAlign>(i % 3);
      t.colour = i % 2 ? 0xFFFFFF : 0x00FFFF;
      list.push(gfx::Layer::Overlay, t);
    }
  }
  ~Scene() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  std::string dir;
  gfx::PictureCatalogue pictures;
  gfx::FontTable fonts;
  gfx::DrawList list;
};

// How far a frame goes inside the timing: the calls queued (our replay and SDL's batching alone),
// handed to the driver (flushed: on llvmpipe that includes its rasterising on the CPU), or presented.
enum Reach { kQueued = 0, kFlushed = 1, kPresented = 2 };

void drawFrames(benchmark::State& state, SDL_Renderer* renderer, Reach reach) {
  Scene scene;
  sdl::DrawResources resources(renderer, scene.pictures, scene.dir, scene.fonts);
  resources.pictures.loadAll();
  sdl::Viewport viewport = sdl::letterbox(kWindowW, kWindowH);
  for (auto _ : state) {
    sdl::LayerPainter painter(renderer, viewport);
    painter.begin(sdl::kLayerBackground);
    sdl::replayDrawList(painter, scene.list, resources);
    painter.end();
    if (reach == kPresented) {
      SDL_RenderPresent(renderer);
    } else if (reach == kFlushed) {
      SDL_RenderFlush(renderer);
    } else {
      state.PauseTiming();
      SDL_RenderFlush(renderer);
      state.ResumeTiming();
    }
  }
  state.counters["cached_texts"] = static_cast<double>(resources.texts.cached());
}

void SoftwareRenderer(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWindowW, kWindowH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  drawFrames(state, renderer, static_cast<Reach>(state.range(0)));
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(SoftwareRenderer)->Arg(kQueued)->Arg(kFlushed)->Unit(benchmark::kMillisecond);

void AcceleratedRenderer(benchmark::State& state) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no display");
    return;
  }
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_Window* window = SDL_CreateWindow("draw bench", 0, 0, kWindowW, kWindowH, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    state.SkipWithError("no accelerated renderer");
  } else {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    state.SetLabel(info.name);
    drawFrames(state, renderer, static_cast<Reach>(state.range(0)));
    SDL_DestroyRenderer(renderer);
  }
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(AcceleratedRenderer)->Arg(kQueued)->Arg(kFlushed)->Arg(kPresented)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
