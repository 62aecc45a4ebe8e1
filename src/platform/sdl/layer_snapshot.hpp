#pragma once
// Screenshots of the 800 x 480 layer. The layer is painted again, by the same code that paints the
// window, into an 800 x 480 target texture of the renderer (so the textures it already holds serve),
// read back and written as an RGBA PNG: the picture does not depend on the window's size or bars.

#include <SDL2/SDL_render.h>

#include <functional>
#include <string>

#include "platform/sdl/layer_painter.hpp"

namespace velmo::sdl {

// `paint` draws the layer on the painter it is given (begin/end are done around it). False with
// `error` set when the target, the read-back or the file fails.
bool saveLayerPng(SDL_Renderer* renderer, Rgba background, const std::function<void(LayerPainter&)>& paint,
                  const std::string& path, std::string& error);

}  // namespace velmo::sdl
