#include "platform/sdl/draw_list_replay.hpp"

#include <type_traits>

namespace velmo::sdl {

namespace {

void paint(LayerPainter& painter, const gfx::SpriteCommand& s, DrawResources& r) {
  const gfx::Picture* picture = r.catalogue.get(s.picture);
  double alpha = gfx::drawnAlpha(s.alpha);
  if (!picture || alpha <= 0) return;
  SDL_Texture* texture = r.pictures.get(s.picture);
  if (!texture) return;
  int textureW = 0, textureH = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
  int frames = std::max(1, picture->frames);
  int frame = s.frame % frames;
  if (frame < 0) frame += frames;
  int cell = textureW / frames;
  SDL_Rect source{frame * cell, 0, cell, textureH};
  Placement place{s.x,      s.y,      picture->width, picture->height, picture->originX, picture->originY,
                  s.xscale, s.yscale, s.angle};
  painter.drawTexture(texture, &source, place, fromBgr(s.blend, alpha));
}

void paint(LayerPainter& painter, const gfx::TextCommand& t, DrawResources& r) {
  double alpha = gfx::drawnAlpha(t.alpha);
  if (t.text.empty() || alpha <= 0) return;
  const TextTexture* text = r.texts.get(t.font, t.text, t.halign);
  if (!text) return;
  double w = text->width / kTexelsPerLayerPixel, h = text->height / kTexelsPerLayerPixel;
  // The anchor (x, y) is the text's origin: scale and angle act about it, as for a picture.
  double ox = t.halign == gfx::HAlign::Center ? w / 2 : t.halign == gfx::HAlign::Right ? w : 0;
  double oy = t.valign == gfx::VAlign::Middle ? h / 2 : t.valign == gfx::VAlign::Bottom ? h : 0;
  Placement place{t.x, t.y, w, h, ox, oy, t.xscale, t.yscale, t.angle};
  painter.drawTexture(text->texture, nullptr, place, fromBgr(t.colour, alpha));
}

void paint(LayerPainter& painter, const gfx::RectCommand& rect, DrawResources&) {
  double alpha = gfx::drawnAlpha(rect.alpha);
  if (alpha <= 0) return;
  Rgba colour = fromBgr(rect.colour, alpha);
  if (rect.outline)
    painter.outlineRect(rect.x1, rect.y1, rect.x2, rect.y2, colour);
  else
    painter.fillRect(rect.x1, rect.y1, rect.x2, rect.y2, colour);
}

void replay(LayerPainter& painter, const std::vector<gfx::DrawCommand>& commands, DrawResources& resources) {
  for (const auto& command : commands)
    std::visit([&](const auto& c) { paint(painter, c, resources); }, command);
}

}  // namespace

void replayDrawList(LayerPainter& painter, const gfx::DrawList& list, DrawResources& resources) {
  replay(painter, list.world(), resources);
  replay(painter, list.overlay(), resources);
}

}  // namespace velmo::sdl
