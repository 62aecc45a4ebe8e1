#pragma once
// Paints a frame's draw list: pictures from their baked textures (frame of the strip, scale and
// mirroring, angle about the origin, clamped alpha, blend colour as a multiply tint), texts in their
// fonts (alignment, colour, alpha, scale, angle about the text's anchor), rectangles as plain fills.

#include <SDL2/SDL_render.h>

#include <functional>
#include <optional>

#include "platform/gfx/draw_list.hpp"
#include "platform/gfx/font_table.hpp"
#include "platform/gfx/picture_catalogue.hpp"
#include "platform/sdl/draw_damage.hpp"
#include "platform/sdl/layer_painter.hpp"
#include "platform/sdl/picture_textures.hpp"
#include "platform/sdl/text_textures.hpp"

namespace velmo::sdl {

// Everything one renderer needs to paint draw lists: the catalogue and its textures, the texts.
class DrawResources {
 public:
  DrawResources(SDL_Renderer* renderer, const gfx::PictureCatalogue& pictureCatalogue,
                const std::string& pictureDir, const gfx::FontTable& fonts, Report report = reportOnStderr)
      : catalogue(pictureCatalogue),
        pictures(renderer, pictureCatalogue, pictureDir, report),
        texts(renderer, fonts, report) {}

  const gfx::PictureCatalogue& catalogue;
  PictureTextures pictures;
  TextTextures texts;
};

// The world layer first, then the overlay, each in recorded order.
void replayDrawList(LayerPainter& painter, const gfx::DrawList& list, DrawResources& resources);
// The same, but only the commands `paints` picks, by their place in that order (world first).
void replayDrawList(LayerPainter& painter, const gfx::DrawList& list, DrawResources& resources,
                    const std::function<bool(std::size_t)>& paints);

// A text's size in layer pixels as replaying paints it (rendering it if it is not cached yet).
std::optional<TextSize> measureText(DrawResources& resources, const gfx::TextCommand& text);

}  // namespace velmo::sdl
