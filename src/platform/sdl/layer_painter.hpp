#pragma once
// Drawing primitives in 800 x 480 layer coordinates on an SDL renderer, through the letterbox
// viewport (in output pixels). Everything is clipped to the layer, so nothing spills onto the bars.

#include <SDL2/SDL_render.h>

#include <array>

#include "platform/core/box.hpp"
#include "platform/gfx/draw_list.hpp"
#include "platform/sdl/letterbox.hpp"

namespace velmo::sdl {

struct Rgba {
  Uint8 r = 0, g = 0, b = 0, a = 255;
};

// The layer's own colour where nothing is drawn.
inline constexpr Rgba kLayerBackground{0x1b, 0x1c, 0x20, 255};

// A BGR integer (red in the low byte) and an alpha already clamped to 0..1.
Rgba fromBgr(int bgr, double alpha);
// The colour with each channel scaled by factor (0..1 darkens; above 1 lightens, saturating).
Rgba scaled(Rgba colour, double factor);

// Where a picture goes: its size and origin in layer pixels, and the instance's position, scale
// (negative mirrors it about the origin) and angle (degrees, counterclockwise, about the origin).
struct Placement {
  double x = 0, y = 0;
  double width = 0, height = 0;
  double originX = 0, originY = 0;
  double xscale = 1, yscale = 1;
  double angle = 0;
};

// Where a picture of the catalogue goes for a sprite, and a text of the given size (layer pixels): its
// anchor is its origin, so scale and angle act about the aligned point.
Placement spritePlacement(const gfx::SpriteCommand& sprite, const gfx::Picture& picture);
Placement textPlacement(const gfx::TextCommand& text, double width, double height);

class LayerPainter {
 public:
  LayerPainter(SDL_Renderer* renderer, const Viewport& pixels) : renderer_(renderer), viewport_(pixels) {}

  // The layer's own background and the black bars around it; sets the clip for what follows.
  void begin(Rgba background);
  // The background again over just `area` (output pixels, within the layer), which clips what follows;
  // the rest of the output is left as it is.
  void beginWithin(Rgba background, const SDL_Rect& area);
  void end();

  void fillRect(double x1, double y1, double x2, double y2, Rgba colour);
  void outlineRect(double x1, double y1, double x2, double y2, Rgba colour);
  // Four corners in order around the quadrilateral.
  void fillQuad(const std::array<core::Point, 4>& corners, Rgba colour);
  void outlineQuad(const std::array<core::Point, 4>& corners, Rgba colour);
  // A texture (or the `source` part of it) as a picture of the given placement, tinted by `tint`
  // (a multiply: white leaves it as it is; its alpha is the picture's opacity).
  void drawTexture(SDL_Texture* texture, const SDL_Rect* source, const Placement& place, Rgba tint);

 private:
  SDL_FPoint toPixels(core::Point p) const;
  void setColour(Rgba colour);

  SDL_Renderer* renderer_;
  Viewport viewport_;
};

}  // namespace velmo::sdl
