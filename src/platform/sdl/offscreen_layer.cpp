/*
 * Holds a surface, a software renderer on it and that renderer's draw resources, built in this
 * order and released in reverse. Each screenshot replays its list through saveLayerPng, which
 * paints into a texture of its own; the surface is there to give the renderer something to stand
 * on.
 */
#include "platform/sdl/offscreen_layer.hpp"

#include "platform/core/world.hpp"
#include "platform/sdl/layer_snapshot.hpp"

namespace velmo::sdl {

OffscreenLayer::OffscreenLayer(const gfx::PictureCatalogue& catalogue, const std::string& pictureDir,
                               const gfx::FontTable& fonts, Report report) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(core::kLayerWidth),
                                            static_cast<int>(core::kLayerHeight), 32, SDL_PIXELFORMAT_RGBA32);
  // Each step needs the one before; a failure leaves `resources_` null, which screenshot()
  // reports.
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_)
    resources_ = std::make_unique<DrawResources>(renderer_, catalogue, pictureDir, fonts, report);
}

OffscreenLayer::~OffscreenLayer() {
  resources_.reset();  // its textures belong to the renderer
  // The renderer draws on the surface, so it goes first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenLayer::screenshot(const gfx::DrawList& list, const std::string& path, std::string& error) {
  if (!resources_) {
    error = std::string("no software renderer: ") + SDL_GetError();
    return false;
  }
  return saveLayerPng(
      renderer_, kLayerBackground, [&](LayerPainter& painter) { replayDrawList(painter, list, *resources_); },
      path, error);
}

}  // namespace velmo::sdl
