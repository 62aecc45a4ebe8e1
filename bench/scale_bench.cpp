// Showing a layer painted at twice its size in a 1920 x 1080 window (2.25 times it, with bars): our
// scaler over the whole layer and over a part of the size a frame at rest changes, against the one
// scaled copy of the software renderer, and the read of the painted layer the scaler starts from.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/layer_scaler.hpp"

namespace {

using velmo::sdl::LayerScaler;
using velmo::sdl::PixelRect;

constexpr int kSourceW = 1600, kSourceH = 960, kOutW = 1920, kOutH = 1080;
constexpr PixelRect kLayer{60, 0, 1800, 1080};

std::vector<std::uint32_t> pattern(int w, int h) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint32_t>(i * 2654435761u);
  return pixels;
}

void Scaler(benchmark::State& state) {
  const LayerScaler scaler(kSourceW, kSourceH, kLayer);
  const std::vector<std::uint32_t> source = pattern(kSourceW, kSourceH);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(kOutW) * kOutH);
  // The whole layer, or a part of about 1.5 % of the window.
  const PixelRect part = state.range(0) ? kLayer : PixelRect{700, 400, 250, 120};
  const PixelRect from = scaler.sourceOf(part);
  const std::uint32_t* first = source.data() + static_cast<std::ptrdiff_t>(from.y) * kSourceW + from.x;
  for (auto _ : state) {
    scaler.scale(part, first, kSourceW, out.data(), kOutW);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["Mpixel/s"] =
      benchmark::Counter(static_cast<double>(part.area()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(Scaler)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The software renderer: a target texture of the painted layer, read back whole (Arg 0), or copied
// scaled into the window's surface in one copy, filtered (Arg 1).
void SoftwareRenderer(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kOutW, kOutH, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* layer =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kSourceW, kSourceH);
  SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(layer, SDL_ScaleModeLinear);
  const std::vector<std::uint32_t> source = pattern(kSourceW, kSourceH);
  SDL_UpdateTexture(layer, nullptr, source.data(), kSourceW * 4);
  std::vector<std::uint32_t> read(source.size());
  const SDL_Rect to{kLayer.x, kLayer.y, kLayer.w, kLayer.h};
  for (auto _ : state) {
    if (state.range(0)) {
      SDL_RenderCopy(renderer, layer, nullptr, &to);
      SDL_RenderFlush(renderer);
    } else {
      SDL_SetRenderTarget(renderer, layer);
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, read.data(), kSourceW * 4);
      SDL_SetRenderTarget(renderer, nullptr);
    }
    benchmark::DoNotOptimize(surface->pixels);
  }
  SDL_DestroyTexture(layer);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(SoftwareRenderer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
