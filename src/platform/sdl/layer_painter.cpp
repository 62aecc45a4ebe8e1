/*
 * Converts layer coordinates to output pixels and issues the SDL draw calls. A frame opens with
 * begin() or beginWithin(), which set the clip and leave blending on for the primitives that
 * follow, and closes with end(), which lifts the clip. Sprites and texts are first reduced to a
 * Placement, so drawTexture() handles both alike.
 */
#include "platform/sdl/layer_painter.hpp"

#include <algorithm>
#include <cmath>

namespace velmo::sdl {

namespace {
Uint8 channel(double v) {
  // Rounds before clamping, so an alpha of 0.5 gives 127.5 and then 128, and values beyond the
  // byte range saturate instead of wrapping.
  return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L));
}
}  // namespace

Rgba fromBgr(int bgr, double alpha) {
  return {static_cast<Uint8>(bgr & 0xFF), static_cast<Uint8>((bgr >> 8) & 0xFF),
          static_cast<Uint8>((bgr >> 16) & 0xFF), channel(alpha * 255)};
}

Rgba scaled(Rgba c, double factor) {
  return {channel(c.r * factor), channel(c.g * factor), channel(c.b * factor), c.a};
}

Placement spritePlacement(const gfx::SpriteCommand& s, const gfx::Picture& picture) {
  return {s.x,      s.y,      picture.width, picture.height, picture.originX, picture.originY,
          s.xscale, s.yscale, s.angle};
}

Placement textPlacement(const gfx::TextCommand& t, double w, double h) {
  // Offsets are taken in the unscaled text: a centred text 100 wide has its origin at 50, and
  // drawTexture() scales that along with the size.
  double ox = t.halign == gfx::HAlign::Center ? w / 2 : t.halign == gfx::HAlign::Right ? w : 0;
  double oy = t.valign == gfx::VAlign::Middle ? h / 2 : t.valign == gfx::VAlign::Bottom ? h : 0;
  return {t.x, t.y, w, h, ox, oy, t.xscale, t.yscale, t.angle};
}

SDL_FPoint LayerPainter::toPixels(core::Point p) const {
  return {static_cast<float>(viewport_.x + p.x * viewport_.scale),
          static_cast<float>(viewport_.y + p.y * viewport_.scale)};
}

void LayerPainter::setColour(Rgba c) {
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
}

void LayerPainter::begin(Rgba background) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Without blending the background replaces what was there, whatever its alpha.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // Whole pixels for the layer, so the clip and the background agree to the pixel.
  SDL_Rect layer{static_cast<int>(std::lround(viewport_.x)), static_cast<int>(std::lround(viewport_.y)),
                 static_cast<int>(std::lround(viewport_.width())),
                 static_cast<int>(std::lround(viewport_.height()))};
  setColour(background);
  SDL_RenderFillRect(renderer_, &layer);
  SDL_RenderSetClipRect(renderer_, &layer);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void LayerPainter::beginWithin(Rgba background, const SDL_Rect& area) {
  // The clip is set before the fill and stays for the drawing that follows. There is no clear
  // here, so the bars and the rest of the last picture survive.
  SDL_RenderSetClipRect(renderer_, &area);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  setColour(background);
  SDL_RenderFillRect(renderer_, &area);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void LayerPainter::end() {
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void LayerPainter::fillRect(double x1, double y1, double x2, double y2, Rgba colour) {
  // Corners may come in any order; sorting them keeps the width and height from going negative.
  SDL_FPoint a = toPixels({std::min(x1, x2), std::min(y1, y2)});
  SDL_FPoint b = toPixels({std::max(x1, x2), std::max(y1, y2)});
  SDL_FRect r{a.x, a.y, b.x - a.x, b.y - a.y};
  setColour(colour);
  SDL_RenderFillRectF(renderer_, &r);
}

void LayerPainter::outlineRect(double x1, double y1, double x2, double y2, Rgba colour) {
  double l = std::min(x1, x2), t = std::min(y1, y2), r = std::max(x1, x2), b = std::max(y1, y2);
  outlineQuad({core::Point{l, t}, {r, t}, {r, b}, {l, b}}, colour);
}

void LayerPainter::fillQuad(const std::array<core::Point, 4>& corners, Rgba colour) {
  SDL_Vertex vertices[4];
  for (std::size_t i = 0; i < 4; ++i)
    vertices[i] = {toPixels(corners[i]), {colour.r, colour.g, colour.b, colour.a}, {0, 0}};
  // Two triangles sharing the diagonal from corner 0 to corner 2, which is why the corners must go
  // around the shape and not zigzag.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, vertices, 4, indices, 6);
}

void LayerPainter::outlineQuad(const std::array<core::Point, 4>& corners, Rgba colour) {
  SDL_FPoint points[5];
  for (std::size_t i = 0; i < 4; ++i) points[i] = toPixels(corners[i]);
  // Repeating the first point closes the outline.
  points[4] = points[0];
  setColour(colour);
  SDL_RenderDrawLinesF(renderer_, points, 5);
}

void LayerPainter::drawTexture(SDL_Texture* texture, const SDL_Rect* source, const Placement& p, Rgba tint) {
  if (p.xscale == 0 || p.yscale == 0 || tint.a == 0) return;
  double s = viewport_.scale;
  // Size uses the absolute scale, as mirroring is left to the flip flags. With width 40, originX
  // 10, xscale -2 and a viewport scale of 1, the origin lies (40 - 10) * 2 = 60 pixels from the
  // left of a target 80 wide.
  double sx = std::abs(p.xscale) * s, sy = std::abs(p.yscale) * s;
  // A mirrored picture still turns about its origin, which now lies as far from the other edge.
  double ox = (p.xscale < 0 ? p.width - p.originX : p.originX) * sx;
  double oy = (p.yscale < 0 ? p.height - p.originY : p.originY) * sy;
  SDL_FPoint at = toPixels({p.x, p.y});
  SDL_FRect target{static_cast<float>(at.x - ox), static_cast<float>(at.y - oy),
                   static_cast<float>(p.width * sx), static_cast<float>(p.height * sy)};
  // SDL keeps these on the texture between draws, so both are set each time, or a shared texture
  // would carry over the last tint.
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  int flip = (p.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (p.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  if (p.angle == 0 && flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer_, texture, source, &target);
    return;
  }
  // SDL measures the turning point from the target's top left corner, in output pixels, so the
  // scaled offsets serve as they are.
  SDL_FPoint centre{static_cast<float>(ox), static_cast<float>(oy)};
  // SDL turns clockwise on screen; the app's angles turn counterclockwise.
  SDL_RenderCopyExF(renderer_, texture, source, &target, -p.angle, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

}  // namespace velmo::sdl
