/*
 * Paints the layer into a temporary target texture, reads it back into a surface and hands that to
 * savePng, putting the renderer's earlier target back on the way.
 */
#include "platform/sdl/layer_snapshot.hpp"

#include "platform/core/world.hpp"
#include "platform/sdl/png_file.hpp"

namespace velmo::sdl {

bool saveLayerPng(SDL_Renderer* renderer, Rgba background, const std::function<void(LayerPainter&)>& paint,
                  const std::string& path, std::string& error) {
  const int w = static_cast<int>(core::kLayerWidth), h = static_cast<int>(core::kLayerHeight);
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  bool ok = target && pixels && SDL_SetRenderTarget(renderer, target) == 0;
  if (ok) {
    LayerPainter painter(renderer, Viewport{0, 0, 1});
    painter.begin(background);
    paint(painter);
    painter.end();
    // Reads whichever target is current, so this has to come before the earlier target is put
    // back.
    ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) == 0;
    SDL_SetRenderTarget(renderer, previous);
  }
  if (!ok) error = SDL_GetError();
  // savePng fills in `error` itself, so SDL's message is taken only for the steps before it.
  if (ok) ok = savePng(pixels, path, error);
  if (pixels) SDL_FreeSurface(pixels);
  if (target) SDL_DestroyTexture(target);
  return ok;
}

}  // namespace velmo::sdl
