#pragma once
// Screenshots without a window: the draw list painted by SDL's software renderer on a surface of its
// own, which needs no video subsystem and no display. The headless driver's `screenshot` uses it.

#include <SDL2/SDL_render.h>

#include <memory>
#include <string>

#include "platform/gfx/draw_list.hpp"
#include "platform/sdl/draw_list_replay.hpp"

namespace velmo::sdl {

class OffscreenLayer {
 public:
  OffscreenLayer(const gfx::PictureCatalogue& catalogue, const std::string& pictureDir,
                 const gfx::FontTable& fonts, Report report = reportOnStderr);
  ~OffscreenLayer();
  OffscreenLayer(const OffscreenLayer&) = delete;
  OffscreenLayer& operator=(const OffscreenLayer&) = delete;

  // Writes the list's 800 x 480 layer as a PNG. False with `error` set on failure.
  bool screenshot(const gfx::DrawList& list, const std::string& path, std::string& error);

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<DrawResources> resources_;
};

}  // namespace velmo::sdl
