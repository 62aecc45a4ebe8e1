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
  painter.drawTexture(texture, &source, spritePlacement(s, *picture), fromBgr(s.blend, alpha));
}

void paint(LayerPainter& painter, const gfx::TextCommand& t, DrawResources& r) {
  double alpha = gfx::drawnAlpha(t.alpha);
  if (t.text.empty() || alpha <= 0) return;
  const TextTexture* text = r.texts.get(t.font, t.text, t.halign);
  if (!text) return;
  Placement place = textPlacement(t, text->width / kTexelsPerLayerPixel, text->height / kTexelsPerLayerPixel);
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

}  // namespace

void replayDrawList(LayerPainter& painter, const gfx::DrawList& list, DrawResources& resources) {
  replayDrawList(painter, list, resources, [](std::size_t) { return true; });
}

void replayDrawList(LayerPainter& painter, const gfx::DrawList& list, DrawResources& resources,
                    const std::function<bool(std::size_t)>& paints) {
  std::size_t index = 0;
  for (const auto* commands : {&list.world(), &list.overlay()})
    for (const auto& command : *commands)
      if (paints(index++)) std::visit([&](const auto& c) { paint(painter, c, resources); }, command);
}

std::optional<TextSize> measureText(DrawResources& resources, const gfx::TextCommand& t) {
  const TextTexture* text = resources.texts.get(t.font, t.text, t.halign);
  if (!text) return std::nullopt;
  return TextSize{text->width / kTexelsPerLayerPixel, text->height / kTexelsPerLayerPixel};
}

}  // namespace velmo::sdl
