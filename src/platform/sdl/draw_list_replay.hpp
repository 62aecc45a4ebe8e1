#pragma once
// Paints a frame's draw list as plain shapes: each picture as a box of its size, placed, scaled
// and turned exactly like its touch area, so what you see is what answers a touch. Pictures and
// fonts proper replace the boxes later; the order and placement rules stay.

#include "platform/gfx/draw_list.hpp"
#include "platform/gfx/picture_catalogue.hpp"
#include "platform/sdl/layer_painter.hpp"

namespace velmo::sdl {

// The world layer first, then the overlay, each in recorded order.
void replayDrawList(LayerPainter& painter, const gfx::DrawList& list, const gfx::PictureCatalogue& pictures);

}  // namespace velmo::sdl
